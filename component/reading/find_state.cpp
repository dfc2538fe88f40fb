// Finding words on the page: the shown words as one text, searched as a whole.
#include <scrivet/component/reading/find_state.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/textcompare.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// Without a branch a byte, as words are short and nearly all ASCII.
bool IsAscii(std::string_view text)
{
    unsigned char bits = 0;
    for (char c : text) bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

// ASCII's capitals made small in one pass over a whole text: the bytes of
// other characters are never ASCII, so a text folded by the platform already
// stays as it is.
void FoldAscii(std::string& s)
{
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

// The shown words of the page joined by single spaces, as compared, with where
// each starts and which child it is.
struct TFindPage {
    std::string text;
    std::vector<std::size_t> starts;
    std::vector<int> children;
    // The words whose compared text is not their shown text byte for byte, by
    // their place among the words, with where each byte comes from (see
    // TComparedText).
    std::vector<std::pair<std::size_t, std::vector<uint32_t>>> sources;

    const std::vector<uint32_t>* SourceOf(std::size_t word) const
    {
        const auto it = std::lower_bound(sources.begin(), sources.end(), word,
                                         [](const auto& entry, std::size_t w) { return entry.first < w; });
        return it != sources.end() && it->first == word ? &it->second : nullptr;
    }
    // The offset in a word's shown text of the character that the byte at
    // offset in its compared text comes from; of the end of that character
    // for an end.
    std::size_t ShownAt(std::size_t word, std::size_t offset, bool end) const
    {
        const std::vector<uint32_t>* source = SourceOf(word);
        if (!source) return offset;
        if (!end || offset + 1 == source->size()) return (*source)[offset];
        std::size_t next = offset;
        while ((*source)[next] == (*source)[offset - 1]) ++next;
        return (*source)[next];
    }
    // The first byte of a word's compared text that comes from shown text at
    // or after offset.
    std::size_t ComparedAt(std::size_t word, std::size_t offset) const
    {
        const std::vector<uint32_t>* source = SourceOf(word);
        if (!source) return offset;
        return static_cast<std::size_t>(std::lower_bound(source->begin(), source->end(), offset) - source->begin());
    }
};

// Appends a text as compared, all but the folding of ASCII's capitals, which
// the caller does for its whole text at once (FoldAscii); gives where each
// byte appended comes from when that is not the byte itself (see
// TComparedText). A plain ASCII text is compared as it is (ASCII's folding is
// Unicode's for those letters), so the Latin page pays nothing more; any other
// goes through the platform's normalisation and folding.
std::vector<uint32_t> AppendCompared(std::string& text, std::string_view shown, bool fold)
{
    if (IsAscii(shown)) {
        text += shown;
        return {};
    }
    TComparedText compared = ComparedText(shown, fold);
    text += compared.text;
    return std::move(compared.sourceAt);
}

TFindPage ReadPage(const TScrivet& box, bool fold)
{
    TFindPage page;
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
        // Most captions are shown as they are: plain ASCII, no accelerator, no
        // outer spaces.
        if (caption.find('&') == std::string::npos && !caption.empty() && caption.front() != ' ' &&
            caption.back() != ' ' && IsAscii(caption)) {
            page.text += caption;
        } else if (std::vector<uint32_t> source = AppendCompared(page.text, ShownWordText(caption), fold);
                   !source.empty()) {
            page.sources.emplace_back(page.starts.size() - 1, std::move(source));
        }
    }
    if (fold) FoldAscii(page.text);
    return page;
}

// The words of a reader's text joined by single spaces, as compared. It is no
// markup line: however long, it is taken whole.
std::string Needle(std::string_view text, bool fold)
{
    std::string needle;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (!needle.empty()) needle += ' ';
        AppendCompared(needle, Utf8Text(text.substr(at, end - at)), fold);
        at = end;
    }
    if (fold) FoldAscii(needle);
    return needle;
}

bool WholeWordAt(const std::string& text, std::size_t at, std::size_t length)
{
    return (at == 0 || text[at - 1] == ' ') && (at + length == text.size() || text[at + length] == ' ');
}

// The first place at or after from.
std::size_t FindFrom(const std::string& text, const std::string& needle, std::size_t from, bool wholeWord)
{
    for (;;) {
        const std::size_t at = text.find(needle, from);
        if (at == std::string::npos || !wholeWord || WholeWordAt(text, at, needle.size())) return at;
        from = at + 1;
    }
}

// The places in turn: each searched from the end of the one before, so places
// never overlap, and FindCount and FindText agree.
template <typename Visit>
void ForEachPlace(const TFindPage& page, const std::string& needle, bool wholeWord, Visit visit)
{
    for (std::size_t at = FindFrom(page.text, needle, 0, wholeWord); at != std::string::npos;
         at = FindFrom(page.text, needle, at + needle.size(), wholeWord))
        if (!visit(at)) return;
}

std::size_t WordAt(const TFindPage& page, std::size_t offset)
{
    return static_cast<std::size_t>(std::upper_bound(page.starts.begin(), page.starts.end(), offset) -
                                    page.starts.begin()) -
           1;
}

TFoundPlace PlaceAt(const TFindPage& page, std::size_t at, std::size_t length)
{
    const std::size_t first = WordAt(page, at);
    const std::size_t last = WordAt(page, at + length - 1);
    return {page.children[first], page.ShownAt(first, at - page.starts[first], false), page.children[last],
            page.ShownAt(last, at + length - page.starts[last], true)};
}
}  // namespace

// Old pages hold single Windows-1252 bytes where a reader types UTF-8, so both
// are read as UTF-8. A word may be longer than a markup string: nothing is cut.
std::string ShownWordText(std::string_view caption)
{
    const std::string text = StripAccelChar(caption).text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return Utf8Text(std::string_view(text).substr(first, text.find_last_not_of(' ') - first + 1));
}

bool TFindState::FindNext(const TScrivet& box, std::string_view text, TFindOptions options)
{
    const bool fold = !options.Contains(foMatchCase);
    const bool wholeWord = options.Contains(foWholeWord);
    const TFindPage page = ReadPage(box, fold);
    const std::string needle = Needle(text, fold);
    if (needle.empty()) {
        Clear();
        return false;
    }
    // Where the current place starts on this page, and where the next one may:
    // after its end (a word no longer shown gives its place to the next word).
    std::size_t start = std::string::npos;
    std::size_t after = 0;
    if (HasCurrent()) {
        const auto word = std::lower_bound(page.children.begin(), page.children.end(), current_.firstChild);
        if (word != page.children.end()) {
            const auto index = static_cast<std::size_t>(word - page.children.begin());
            start = page.starts[index];
            after = start;
            if (*word == current_.firstChild) {
                // Folding may change a word's length, so the offset in the word
                // holds only for the form it was found in.
                const bool sameForm = currentFolded_ == fold;
                start += sameForm ? currentInWord_ : page.ComparedAt(index, current_.firstFrom);
                after = start + (sameForm ? currentLength_ : 1);
            }
        }
    }
    std::size_t at = std::string::npos;
    if (options.Contains(foBackwards)) {
        // The last place before the current one, else the page's last.
        std::size_t before = std::string::npos;
        ForEachPlace(page, needle, wholeWord, [&](std::size_t place) {
            if (place < start) before = place;
            at = place;
            return place < start || before == std::string::npos;
        });
        if (before != std::string::npos) at = before;
    } else {
        if (start != std::string::npos) at = FindFrom(page.text, needle, after, wholeWord);
        if (at == std::string::npos) at = FindFrom(page.text, needle, 0, wholeWord);
    }
    if (at == std::string::npos) {
        Clear();
        return false;
    }
    current_ = PlaceAt(page, at, needle.size());
    currentInWord_ = at - page.starts[WordAt(page, at)];
    currentLength_ = needle.size();
    currentFolded_ = fold;
    others_.clear();
    if (marksEvery_)
        ForEachPlace(page, needle, wholeWord, [&](std::size_t place) {
            if (place != at) others_.push_back(PlaceAt(page, place, needle.size()));
            return true;
        });
    return true;
}

int TFindState::Count(const TScrivet& box, std::string_view text, TFindOptions options) const
{
    const bool fold = !options.Contains(foMatchCase);
    const TFindPage page = ReadPage(box, fold);
    const std::string needle = Needle(text, fold);
    if (needle.empty()) return 0;
    int count = 0;
    ForEachPlace(page, needle, options.Contains(foWholeWord), [&](std::size_t) { return ++count, true; });
    return count;
}

bool TFindState::Clear()
{
    const bool had = HasCurrent();
    current_ = {};
    others_.clear();
    return had;
}

void TFindState::SetMarksEveryPlace(bool value)
{
    marksEvery_ = value;
    if (!value) others_.clear();
}

}  // namespace scrivet
