/*
 * Measures text in the canvas's current font; the height ignores the text.
 */
#include "platform/canvas.h"

#include "platform/textmetrics.h"

int TCanvas::TextWidth(std::string_view text) const { return ::TextWidth(font_, text); }

int TCanvas::TextHeight(std::string_view) const { return ::TextHeight(font_); }
