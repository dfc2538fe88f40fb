#pragma once
// The text selection: a stretch of the reader's text chosen by character,
// word or row with the caret keys and the mouse. It is its own state beside
// the word selection: it never changes a word label, and is painted over the
// page in the palette's highlight colours.
#include <chrono>
#include <memory>
#include <string>

#include <scrivet/platform/base/types.h>
#include <scrivet/platform/core/accessible.h>

namespace scrivet {

class TPaintCanvas;
class TReaderText;
class TScrivet;
class TTimer;

class TTextSelection {
public:
    bool Empty() const { return anchor_ == focus_; }
    // The selected offsets in order.
    TTextRange Range() const { return anchor_ < focus_ ? TTextRange{anchor_, focus_} : TTextRange{focus_, anchor_}; }
    // Where it grows from, and where it ends (the caret's end).
    int Anchor() const { return anchor_; }
    int Focus() const { return focus_; }
    void Set(int anchor, int focus)
    {
        anchor_ = anchor;
        focus_ = focus;
    }
    void Clear() { anchor_ = focus_ = 0; }

    // The selected text as copying gives it: the words' characters, the
    // spaces and line breaks between them, a table as its rows of fields
    // joined by tabs; other items stand for nothing.
    std::string Text(const TReaderText& text) const;
    // The highlight behind the selected characters and the gaps between them,
    // the characters drawn again over it.
    void Paint(TPaintCanvas& canvas, const TRect& clientRect, const TScrivet& box, const TReaderText& text) const;

    TTextSelection();
    ~TTextSelection();

    // The mouse's part: a drag by character going on, where the pointer last
    // was (in the view) and the clock that scrolls on while it is held past
    // an edge; the last double click, which a third click soon after at the
    // same place makes a triple.
    bool dragging = false;
    TPoint dragPoint{};
    std::unique_ptr<TTimer> dragScroll;
    std::chrono::steady_clock::time_point doubleClickAt{};
    TPoint doubleClickPoint{};

private:
    int anchor_ = 0;
    int focus_ = 0;
};

}  // namespace scrivet
