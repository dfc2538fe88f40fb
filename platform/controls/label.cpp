/*
 * Measures and paints a caption with its accelerator mark. Changes to the caption, font or flags
 * only mark the size as pending; ComputePendingSize works it out later. Measuring and painting
 * both pass captions holding an ampersand through StripAccelChar, so the size matches the text
 * shown.
 */
#include <scrivet/platform/controls/label.h>

#include <algorithm>

#include <scrivet/platform/graphics/canvas.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// The bytes taken by the character at pos, which must lie inside s. The lead byte gives the
// length, 0xC3 giving 2; a sequence cut short or with a wrong following byte counts as 1, so the
// result never runs past the end.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos)
{
    unsigned char c = static_cast<unsigned char>(s[pos]);
    std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (pos + n > s.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return 1;
    return n;
}
}  // namespace

TAccelText StripAccelChar(std::string_view caption)
{
    TAccelText result;
    result.text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            result.text += caption[i];
            continue;
        }
        if (i + 1 >= caption.size()) break;  // a trailing ampersand shows nothing
        if (caption[i + 1] == '&') {
            result.text += '&';
            ++i;
            continue;
        }
        // The first mark wins and later ones are just dropped: "Save && E&xit" gives "Save & Exit"
        // with position 8. Another character is known to follow, so the position always falls
        // inside the finished text, as Paint needs.
        if (result.accelPos == std::string::npos) result.accelPos = result.text.size();
    }
    return result;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { MarkSizePending(); }

TLabel::TLabel(TComponent* owner, TListedOnJoin listed) : TGraphicControl(owner, listed) { MarkSizePending(); }

TLabel::TLabel(TComponent* owner, const TFont& font, std::string_view caption, TColor color, bool transparent,
               TCursor cursor)
    : TGraphicControl(owner, font, caption, color, cursor), transparent_(transparent)
{
    // Sized here at once instead of being marked pending as in the other constructors.
    TakeSize(CaptionWidth(), TextHeight(Font()));
}


void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning it off marks nothing, and ComputePendingSize then leaves the width and height it is
    // given alone.
    if (autoSize_) MarkSizePending();
}

void TLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool show)
{
    showAccelChar_ = show;
    if (autoSize_) MarkSizePending();
    Invalidate();
}

void TLabel::FontChanged()
{
    if (autoSize_) MarkSizePending();
    Invalidate();
}

void TLabel::CaptionChanged()
{
    if (autoSize_) MarkSizePending();
    Invalidate();
}

int TLabel::CaptionWidth() const
{
    const std::string_view caption = CaptionView();
    // An empty text is measured as one space, so an empty label keeps a size.
    if (!showAccelChar_ || caption.find('&') == std::string::npos)
        return TextWidth(Font(), caption.empty() ? std::string_view(" ") : caption);
    std::string shown = StripAccelChar(caption).text;
    return TextWidth(Font(), shown.empty() ? std::string_view(" ") : std::string_view(shown));
}

void TLabel::ComputePendingSize(int& width, int& height) const
{
    if (!autoSize_) return;
    width = CaptionWidth();
    height = TextHeight(Font());
}

void TLabel::Paint(TPaintCanvas& canvas)
{
    if (!transparent_) {
        canvas.SetBrushColor(Color());
        canvas.FillRect({0, 0, Width(), Height()});
    }
    // A copy, so the grey of a disabled label lasts for this painting only and the label keeps its
    // own colour.
    TFont font = Font();
    if (!Enabled()) font.SetColor(clGrayText);
    canvas.SetFont(font);
    const std::string_view caption = CaptionView();
    if (!showAccelChar_ || caption.find('&') == std::string::npos) {
        canvas.TextOut(0, 0, caption);
        return;
    }
    TAccelText shown = StripAccelChar(caption);
    canvas.TextOut(0, 0, shown.text);
    if (shown.accelPos == std::string::npos) return;
    std::string_view text(shown.text);
    // The underline starts after the text before the accelerator and is as wide as that whole
    // character, not its first byte: for "E&xit" x is the width of "E" and w that of "x".
    int x = canvas.TextWidth(text.substr(0, shown.accelPos));
    int w = canvas.TextWidth(text.substr(shown.accelPos, Utf8SequenceLength(shown.text, shown.accelPos)));
    // One pixel below the ascent puts the line just under the baseline.
    int y = TextAscent(font) + 1;
    canvas.SetPenColor(font.Color());
    canvas.SetPenWidth(1);
    canvas.Line(x, y, x + w, y);
}

}  // namespace scrivet
