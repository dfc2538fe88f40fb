// The host's and the reader's view of the words the reader has selected.
#include <scrivet/component/reading/word_selection.h>

#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/page_text.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/reading/text_selection.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/controls/clipboard.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// A word of the text: a word label that holds no hidden text.
TSILabel* AsWord(TControl* c)
{
    // The exact type is compared, so a class derived from TSILabel is no word here. c must not be
    // null.
    return typeid(*c) == typeid(TSILabel) && c->Tag() <= 0 ? static_cast<TSILabel*>(c) : nullptr;
}
}  // namespace

// Goes by Selected() alone, with no look at the tag, and gives one trimmed caption for each
// selected label.
std::vector<std::string> TWordSelection::Words() const
{
    std::vector<std::string> words;
    // Words are placed in the order of the text, so the child list holds them so.
    for (int i = 0; i < box_.ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TSILabel*>(box_.Controls(i)); label && label->Selected())
            words.push_back(TrimSpaces(label->CaptionView()));
    return words;
}

void TWordSelection::Clear()
{
    box_.RepaintAllLater();
    for (int i = 0; i < box_.ControlCount(); ++i)
        if (auto* label = dynamic_cast<TSILabel*>(box_.Controls(i)); label && label->Selected())
            label->SetSelected(false);
}

// Adds to the selection and clears nothing; both ends are included and may come in either order.
// The swap has to come before the clamping: with 6 children, 7 and 3 become 3 to 7 and then 3 to
// 5, while clamping first would leave 7 as the upper end. On an empty page the upper end is -1 and
// the loop doesn't run.
void TWordSelection::SelectRange(int from, int to)
{
    if (from > to) std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, box_.ControlCount() - 1);
    box_.RepaintAllLater();
    for (int i = from; i <= to; ++i)
        if (TSILabel* word = AsWord(box_.Controls(i))) word->SetSelected(true);
}

// Items can't be selected themselves, so the range is widened to take in those at the page's ends.
// With an icon at 0, words at 1 to 5 and a picture at 6, selecting words 1 to 3 gives the range 0
// to 3, and selecting all five gives 0 to 6.
std::string TWordSelection::Text() const
{
    int firstWord = -1, lastWord = -1, firstSelected = -1, lastSelected = -1;
    for (int i = 0; i < box_.ControlCount(); ++i) {
        const TSILabel* word = AsWord(box_.Controls(i));
        if (!word) continue;
        if (firstWord < 0) firstWord = i;
        lastWord = i;
        if (!word->Selected()) continue;
        if (firstSelected < 0) firstSelected = i;
        lastSelected = i;
    }
    if (firstSelected < 0) return {};
    const int first = firstSelected == firstWord ? 0 : firstSelected;
    const int last = lastSelected == lastWord ? box_.ControlCount() - 1 : lastSelected;
    // The range may span words that aren't selected, so the test goes along with it.
    return Utf8Text(PageText(box_, first, last, [](const TSILabel& word) { return word.Selected(); }));
}

std::vector<std::string> TScrivet::SelectedWords() const { return words_->Words(); }

void TScrivet::ClearSelection() { words_->Clear(); }

void TScrivet::SelectRange(int from, int to) { words_->SelectRange(from, to); }

void TScrivet::SelectAll() { SelectRange(0, ControlCount() - 1); }

// A selection by character, unless empty, goes before the selected words; the two are never
// joined.
std::string TScrivet::SelectedText() const
{
    if (textSelection_ && !textSelection_->Empty()) return textSelection_->Text(ReadingText());
    return words_->Text();
}

// With nothing selected both the clipboard and the selection text keep what they held.
void TScrivet::CopySelection()
{
    const std::string text = SelectedText();
    if (text.empty()) return;
    Clipboard().SetAsText(text);
    Clipboard().SetSelectionText(text);
}

void TScrivet::OfferSelection()
{
    // Asked first, so that the text isn't put together for a platform without a selection
    // clipboard.
    if (!Clipboard().HasSelection()) return;
    if (const std::string text = SelectedText(); !text.empty()) Clipboard().SetSelectionText(text);
}

}  // namespace scrivet
