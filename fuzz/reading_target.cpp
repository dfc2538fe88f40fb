// The reading features on a page built from the input: find, selection and
// the reader's text.
//
// Input: four bytes (the find options with whether every place is marked and
// whether the caret browses, the zoom, the two ends of a range),
// then the query up to the first line break, then the lines of markup.
//
// Checks that FindText steps through as many places as FindCount counts, in
// page order (the reverse backwards), each place within its words and round
// the page once; that SelectedText after SelectAll has the reader's words (on
// a page with items, which the reader meets as objects, that it holds them in
// order); and
// asks the reader's text interface for every boundary at its ends, past them
// and at the range's ends, each answer within the text and as it reads.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/find_state.h>
#include <scrivet/component/scrivet.h>
#include "fuzz/fuzz_support.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/render.h>
#include <scrivet/platform/qt/window_peer.h>

using namespace scrivet;

namespace {
// Enough to see the order and the way round; a query that stands on the page
// more often than this is checked on its first places.
constexpr int MostSteps = 64;

TScrivet& Box()
{
    static TScrivet* box = [] {
        auto* b = new TScrivet(nullptr);
        b->SetBounds(0, 0, 369, 129);
        b->Show();
        return b;
    }();
    return *box;
}

std::tuple<int, std::size_t> Order(const TFoundPlace& place) { return {place.firstChild, place.firstFrom}; }

// The place lies on shown words, within their shown text, in order.
void CheckPlace(const TScrivet& box, const TFoundPlace& place)
{
    FuzzCheck(place.firstChild >= 0 && place.firstChild <= place.lastChild && place.lastChild < box.ControlCount(),
              "a place's words are children in order");
    const auto* first = dynamic_cast<const TSILabel*>(box.Controls(place.firstChild));
    const auto* last = dynamic_cast<const TSILabel*>(box.Controls(place.lastChild));
    FuzzCheck(first && last && first->Visible() && last->Visible(), "a place starts and ends on shown words");
    FuzzCheck(place.firstFrom < ShownWordText(first->CaptionView()).size(), "a place starts inside its first word");
    FuzzCheck(place.lastTo > 0 && place.lastTo <= ShownWordText(last->CaptionView()).size(),
              "a place ends inside its last word");
    FuzzCheck(place.firstChild < place.lastChild || place.firstFrom < place.lastTo, "a place is not empty");
}

void CheckFind(TScrivet& box, const std::string& query, TFindOptions options)
{
    const int count = box.FindCount(query, options);
    box.ClearFind();
    const bool backwards = options.Contains(foBackwards);
    TFoundPlace firstPlace, previous;
    const int steps = std::min(count, MostSteps);
    for (int i = 0; i < steps; ++i) {
        FuzzCheck(box.FindText(query, options), "FindText finds each place FindCount counts");
        const TFoundPlace place = box.FoundPlace();
        CheckPlace(box, place);
        if (i == 0)
            firstPlace = place;
        else
            FuzzCheck(backwards ? Order(place) < Order(previous) : Order(previous) < Order(place),
                      "FindText steps through the places in order");
        previous = place;
        if (box.CaretBrowsing()) {
            const auto characters = QString::fromStdString(box.ReaderText()).toUcs4().size();
            FuzzCheck(box.CaretOffset() >= 0 && box.CaretOffset() <= characters,
                      "the caret goes to a place within the reader's text");
        }
    }
    RenderClientArea(box);
    const bool found = box.FindText(query, options);
    FuzzCheck(found == (count > 0), "FindText finds something exactly when FindCount counts");
    if (count > 0 && count <= MostSteps)
        FuzzCheck(Order(box.FoundPlace()) == Order(firstPlace), "after the last place FindText goes round the page");
    if (!found) FuzzCheck(box.FoundFirst() == -1, "a find that fails leaves no mark");
    box.ClearFind();
}

// Where an item stands in the reader's text; the copy gives a table's text
// there and nothing for the other items.
constexpr QChar ObjectCharacter(0xFFFC);

QStringList WordsOf(const QString& text)
{
    static const QRegularExpression gaps("[ \\t\\n]+");
    return text.split(gaps, Qt::SkipEmptyParts);
}

bool InOrderWithin(const QStringList& words, const QStringList& within)
{
    qsizetype at = 0;
    for (const QString& word : words) {
        while (at < within.size() && within[at] != word) ++at;
        if (at++ == within.size()) return false;
    }
    return true;
}

// Each boundary asked at an offset gives nothing or a piece of the text that
// reads as the text does there.
void CheckBoundaries(QAccessibleTextInterface& reader, const QString& text, int offset)
{
    for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
        for (int ask = 0; ask < 3; ++ask) {
            int start = -2, end = -2;
            const QString piece = ask == 0   ? reader.textAtOffset(offset, type, &start, &end)
                                  : ask == 1 ? reader.textBeforeOffset(offset, type, &start, &end)
                                             : reader.textAfterOffset(offset, type, &start, &end);
            if (start == -1 && end == -1) {
                FuzzCheck(piece.isEmpty(), "no unit, no text");
                continue;
            }
            FuzzCheck(start >= 0 && start <= end && end <= text.size(), "a unit lies within the text");
            FuzzCheck(piece == text.mid(start, end - start), "a unit reads as the text there");
        }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StartFuzzApplication();
    if (size < 4) return 0;
    const auto options = TFindOptions::FromBits(data[0] & 7);
    const bool marksAll = (data[0] & 8) != 0;
    const bool caretBrowsing = (data[0] & 16) != 0;
    const int zoom = TScrivet::MinZoom + data[1] * (TScrivet::MaxZoom - TScrivet::MinZoom) / 255;
    std::string_view input(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::size_t queryEnd = std::min(input.find('\n'), input.size());
    const std::string query(input.substr(0, queryEnd));
    input.remove_prefix(std::min(queryEnd + 1, input.size()));

    TScrivet& box = Box();
    box.SetFindMarksAll(marksAll);
    box.SetCaretBrowsing(caretBrowsing);
    box.Lines().Clear();
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        box.Lines().Add(std::string(input.substr(0, end)));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    box.SetContents();
    box.SetZoom(zoom);

    CheckFind(box, query, options);
    // And the other way.
    CheckFind(box, query, options.Contains(foBackwards) ? options - TFindOptions{foBackwards} : options + foBackwards);

    box.SelectAll();
    const std::string selected = box.SelectedText();
    QAccessibleInterface* document =
        QAccessible::queryAccessibleInterface(QtWindowPeer::FromPeer(&box.Peer())->Widget());
    QAccessibleTextInterface* reader = document ? document->textInterface() : nullptr;
    FuzzCheck(reader, "the page answers as a text");
    const QString text = reader->text(0, reader->characterCount());
    FuzzCheck(text.size() == reader->characterCount(), "the reader's text is as long as it says");
    // The reader keeps the spaces a word shows around it (an underscore's),
    // which the copy leaves out, so the two are compared word for word; a word
    // may hold an object character of its own.
    const QString copy = QString::fromStdString(selected);
    if (!text.contains(ObjectCharacter))
        FuzzCheck(WordsOf(copy) == WordsOf(text), "SelectedText after SelectAll is the reader's text");
    else
        FuzzCheck(InOrderWithin(WordsOf(QString(text).remove(ObjectCharacter)), WordsOf(QString(copy).remove(ObjectCharacter))),
                  "SelectedText after SelectAll holds the reader's words in order");

    const int length = static_cast<int>(text.size());
    for (int offset : {-2, -1, 0, 1, length - 1, length, length + 1, data[2] * length / 255, data[3] * length / 255})
        CheckBoundaries(*reader, text, offset);
    const int count = box.ControlCount();
    if (count > 0) box.SelectRange(data[2] % count, data[3] % count);
    box.SelectedText();
    RenderClientArea(box);
    box.ClearSelection();
    box.ClearFind();
    Application->ProcessMessages();
    return 0;
}
