// The box's find: the next place found scrolled into view and marked.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/find_state.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/canvas.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// Light orange behind the found words: neither the selection's colour nor the
// page's own.
constexpr TColor FindColor = 0x0066CCFF;
// The other places of the same text, while every place is marked: paler.
constexpr TColor OtherFindColor = 0x00C8EBFF;

// Whether a text holds a right-to-left letter (Hebrew to N'Ko, and their
// presentation forms), whose characters do not stand left to right.
bool HasRightToLeft(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((c >= 0xD6 && c <= 0xDF && !(c == 0xD6 && next < 0x90)) || (c == 0xE0 && next >= 0xA0 && next <= 0xA3) ||
            (c == 0xEF && ((next == 0xAC && i + 2 < text.size() && static_cast<unsigned char>(text[i + 2]) >= 0x9D) ||
                           (next >= 0xAD && next <= 0xBB))))
            return true;
    }
    return false;
}

// The part of a word's rectangle that a place's mark covers: the matched
// characters of its first and last word, measured in the word's font as the
// label draws it, and the whole of every word between (and of a word written
// right to left).
TRect MarkedPart(const TSILabel& word, int child, const TFoundPlace& place, TRect r)
{
    const bool first = child == place.firstChild && place.firstFrom > 0;
    const std::string_view caption = word.CaptionView();
    if (!first && child != place.lastChild) return r;
    const std::string drawn = Utf8Text(StripAccelChar(caption).text);
    const std::size_t lead = std::min(drawn.find_first_not_of(' '), drawn.size());
    const std::size_t length = ShownWordText(caption).size();
    const bool last = child == place.lastChild && place.lastTo < length;
    if ((!first && !last) || HasRightToLeft(drawn)) return r;
    const int left = r.left;
    if (first) r.left = left + TextWidth(word.Font(), std::string_view(drawn).substr(0, lead + place.firstFrom));
    if (last) r.right = left + TextWidth(word.Font(), std::string_view(drawn).substr(0, lead + place.lastTo));
    return r;
}

void PaintPlace(const TScrivet& box, TPaintCanvas& canvas, const TRect& clientRect, const TFoundPlace& place,
                bool overWords)
{
    if (place.lastChild >= box.ControlCount()) return;
    const TPoint offset = box.ScrollOffset();
    for (int i = place.firstChild; i <= place.lastChild; ++i) {
        const TControl* c = box.Controls(i);
        if (typeid(*c) != typeid(TSILabel) || !c->Visible()) continue;
        const TRect r = c->BoundsRect();
        const TRect shown{r.left - offset.x, r.top - offset.y, r.right - offset.x, r.bottom - offset.y};
        if (!shown.Intersects(clientRect)) continue;
        const auto& word = static_cast<const TSILabel&>(*c);
        const TRect part = MarkedPart(word, i, place, shown);
        if (!overWords) {
            canvas.FillRect(part);
        } else if (word.Selected()) {
            // A selected word covers what lies behind it: its edges carry the mark.
            canvas.FillRect({part.left, part.top, part.right, part.top + 2});
            canvas.FillRect({part.left, part.bottom - 2, part.right, part.bottom});
        }
    }
}
}  // namespace

bool TScrivet::FindText(const std::string& text, TFindOptions options)
{
    const bool marked = find_->HasCurrent();
    if (!find_->FindNext(*this, text, options)) {
        if (marked) RepaintAllLater();
        return false;
    }
    RepaintAllLater();
    const int first = FoundFirst();
    const int last = FoundLast();
    TRect place = Controls(first)->BoundsRect();
    for (int i = first; i <= last; ++i) {
        const TRect r = Controls(i)->BoundsRect();
        place = {std::min(place.left, r.left), std::min(place.top, r.top), std::max(place.right, r.right),
                 std::max(place.bottom, r.bottom)};
    }
    const int top = VertScrollBar().Position();
    if (place.top < top || place.bottom > top + ClientHeight())
        VertScrollBar().SetPosition(place.top - 2 * LineHeight());
    ScrollRectInView(place);
    if (CaretBrowsing()) MoveCaretToFound();
    return true;
}

void TScrivet::MoveCaretToFound()
{
    // The reader's text holds what the word paints, its outer spaces too.
    const TReaderText& reader = ReadingText();
    const TControl* word = Controls(FoundFirst());
    const int run = reader.RunOf(word);
    if (run < 0) return;
    const std::string_view painted = reader.RunText(run);
    const std::size_t lead = std::min(painted.find_first_not_of(' '), painted.size());
    const std::string shown = ShownWordText(word->CaptionView());
    const auto characters = std::count_if(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(FoundPlace().firstFrom),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    SetCaretOffset(reader.RunStart(run) + static_cast<int>(lead + static_cast<std::size_t>(characters)));
}

int TScrivet::FindCount(const std::string& text, TFindOptions options) const
{
    return find_->Count(*this, text, options);
}

int TScrivet::FoundFirst() const { return find_->Current().firstChild; }
int TScrivet::FoundLast() const { return find_->Current().lastChild; }
const TFoundPlace& TScrivet::FoundPlace() const { return find_->Current(); }

bool TScrivet::FindMarksAll() const { return find_->MarksEveryPlace(); }

void TScrivet::SetFindMarksAll(bool value)
{
    const bool marked = !find_->Others().empty();
    find_->SetMarksEveryPlace(value);
    if (marked && !value) RepaintAllLater();
}

void TScrivet::ClearFind()
{
    if (find_->Clear()) RepaintAllLater();
}

void TScrivet::PaintFoundWords(TPaintCanvas& canvas, const TRect& clientRect, bool overWords)
{
    if (!find_->HasCurrent()) return;
    canvas.SetBrushColor(OtherFindColor);
    for (const TFoundPlace& place : find_->Others()) PaintPlace(*this, canvas, clientRect, place, overWords);
    canvas.SetBrushColor(FindColor);
    PaintPlace(*this, canvas, clientRect, find_->Current(), overWords);
}

void TScrivet::PaintUnderControls(TPaintCanvas& canvas, const TRect& clientRect)
{
    PaintFoundWords(canvas, clientRect, false);
}

}  // namespace scrivet
