// Finding words on the page: the shown words as one text, searched as a whole.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/graphics/canvas.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// Light orange behind the found words: neither the selection's colour nor the
// page's own.
constexpr TColor FindColor = 0x0066CCFF;

// Letters made small so either case matches: ASCII, and Latin-1 capitals as
// UTF-8 pairs (both sides are UTF-8 by now).
void FoldCase(std::string& s, std::size_t from)
{
    for (std::size_t i = from; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            s[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            auto next = static_cast<unsigned char>(s[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) s[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
}

// Most words are plain ASCII, which is UTF-8 already and goes in as it is.
void AppendUtf8(std::string& text, std::string_view word)
{
    if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        text += word;
    else
        text += Utf8Text(word);
}

// The shown words of the page joined by single spaces, with where each starts
// and which child it is. Old pages hold single Windows-1252 bytes where a
// reader types UTF-8, so both sides are compared as UTF-8.
struct TPageWords {
    std::string text;
    std::vector<std::size_t> starts;
    std::vector<int> children;
};

TPageWords ReadPage(const TScrivet& box, bool matchCase)
{
    TPageWords page;
    const int count = box.ControlCount();
    page.text.reserve(static_cast<size_t>(count) * 8);
    page.starts.reserve(static_cast<size_t>(count));
    page.children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TControl* c = box.Controls(i);
        if (typeid(*c) != typeid(TSILabel) || !c->Visible()) continue;
        const std::string_view caption = c->CaptionView();
        if (!page.text.empty()) page.text += ' ';
        page.starts.push_back(page.text.size());
        page.children.push_back(i);
        // Most captions are shown as they are: no accelerator, no outer spaces.
        if (caption.find('&') == std::string::npos && !caption.empty() && caption.front() != ' ' &&
            caption.back() != ' ')
            AppendUtf8(page.text, caption);
        else
            AppendUtf8(page.text, TrimSpaces(StripAccelChar(caption).text));
    }
    if (!matchCase) FoldCase(page.text, 0);
    return page;
}

std::string Needle(const std::string& text, bool matchCase)
{
    std::string needle;
    for (int n = 1; n <= WordCount(text); ++n) {
        if (!needle.empty()) needle += ' ';
        needle += Utf8Text(NthWord(text, n));
    }
    if (!matchCase) FoldCase(needle, 0);
    return needle;
}

bool WholeWordAt(const std::string& text, std::size_t at, std::size_t length)
{
    return (at == 0 || text[at - 1] == ' ') && (at + length == text.size() || text[at + length] == ' ');
}

// The first place at or after from (the last at or before it, backwards).
std::size_t FindFrom(const std::string& text, const std::string& needle, std::size_t from, bool wholeWord,
                     bool backwards)
{
    for (;;) {
        const std::size_t at = backwards ? text.rfind(needle, from) : text.find(needle, from);
        if (at == std::string::npos || !wholeWord || WholeWordAt(text, at, needle.size())) return at;
        if (backwards && at == 0) return std::string::npos;
        from = backwards ? at - 1 : at + 1;
    }
}

int WordAt(const TPageWords& page, std::size_t offset)
{
    return static_cast<int>(std::upper_bound(page.starts.begin(), page.starts.end(), offset) - page.starts.begin()) - 1;
}
}  // namespace

bool TScrivet::FindText(const std::string& text, TFindOptions options)
{
    const TPageWords page = ReadPage(*this, options.Contains(foMatchCase));
    const std::string needle = Needle(text, options.Contains(foMatchCase));
    const bool wholeWord = options.Contains(foWholeWord);
    const bool backwards = options.Contains(foBackwards);
    // Just after (or before) the start of the last place found.
    std::size_t from = backwards ? std::string::npos : 0;
    bool fromStart = true;
    if (foundFirst_ >= 0) {
        auto word = std::lower_bound(page.children.begin(), page.children.end(), foundFirst_);
        if (word != page.children.end()) {
            const std::size_t start = page.starts[static_cast<size_t>(word - page.children.begin())];
            fromStart = backwards ? start == 0 : false;
            from = backwards ? (start == 0 ? std::string::npos : start - 1) : start + 1;
        }
    }
    std::size_t at = needle.empty() ? std::string::npos : FindFrom(page.text, needle, from, wholeWord, backwards);
    if (at == std::string::npos && !needle.empty() && !fromStart)
        at = FindFrom(page.text, needle, backwards ? std::string::npos : 0, wholeWord, backwards);
    if (at == std::string::npos) {
        ClearFind();
        return false;
    }
    foundFirst_ = page.children[static_cast<size_t>(WordAt(page, at))];
    foundLast_ = page.children[static_cast<size_t>(WordAt(page, at + needle.size() - 1))];
    RepaintAllLater();

    TRect place = Controls(foundFirst_)->BoundsRect();
    for (int i = foundFirst_; i <= foundLast_; ++i) {
        const TRect r = Controls(i)->BoundsRect();
        place = {std::min(place.left, r.left), std::min(place.top, r.top), std::max(place.right, r.right),
                 std::max(place.bottom, r.bottom)};
    }
    const int top = VertScrollBar().Position();
    if (place.top < top || place.bottom > top + ClientHeight())
        VertScrollBar().SetPosition(place.top - 2 * LineHeight());
    ScrollRectInView(place);
    return true;
}

int TScrivet::FindCount(const std::string& text, TFindOptions options) const
{
    const TPageWords page = ReadPage(*this, options.Contains(foMatchCase));
    const std::string needle = Needle(text, options.Contains(foMatchCase));
    if (needle.empty()) return 0;
    int count = 0;
    for (std::size_t at = FindFrom(page.text, needle, 0, options.Contains(foWholeWord), false);
         at != std::string::npos;
         at = FindFrom(page.text, needle, at + needle.size(), options.Contains(foWholeWord), false))
        ++count;
    return count;
}

void TScrivet::ClearFind()
{
    if (foundFirst_ < 0) return;
    foundFirst_ = foundLast_ = -1;
    RepaintAllLater();
}

void TScrivet::PaintFoundWords(TPaintCanvas& canvas, const TRect& clientRect, bool overWords)
{
    if (foundFirst_ < 0 || foundLast_ >= ControlCount()) return;
    const TPoint offset = ScrollOffset();
    canvas.SetBrushColor(FindColor);
    for (int i = foundFirst_; i <= foundLast_; ++i) {
        const TControl* c = Controls(i);
        if (typeid(*c) != typeid(TSILabel) || !c->Visible()) continue;
        const TRect r = c->BoundsRect();
        const TRect shown{r.left - offset.x, r.top - offset.y, r.right - offset.x, r.bottom - offset.y};
        if (!shown.Intersects(clientRect)) continue;
        if (!overWords) {
            canvas.FillRect(shown);
        } else if (static_cast<const TSILabel*>(c)->Selected()) {
            // A selected word covers what lies behind it: its edges carry the mark.
            canvas.FillRect({shown.left, shown.top, shown.right, shown.top + 2});
            canvas.FillRect({shown.left, shown.bottom - 2, shown.right, shown.bottom});
        }
    }
}

void TScrivet::PaintUnderControls(TPaintCanvas& canvas, const TRect& clientRect)
{
    PaintFoundWords(canvas, clientRect, false);
}

}  // namespace scrivet
