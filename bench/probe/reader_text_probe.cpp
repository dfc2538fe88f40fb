// The reader's text of a bench page as a screen reader's first question after
// a page change builds it (the bench's Scrivet_AccessibleText and
// Scrivet_ReaderTextHelpPage), for callgrind's count of one build
// (PROBE_CALLGRIND=1 under callgrind --instr-atstart=no) and its median time;
// or, with dump, everything a reader and the caret are told of the text,
// written out to compare two trees character by character.
//   scrivet_reader_text_probe [plain|help|item|chinese|arabic] [ROUNDS|dump]
#include <QAccessible>
#include <QAccessibleInterface>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <valgrind/callgrind.h>
#include <vector>

#include "bench/bench_page.h"
#include "bench/probe/median.h"
#include "bench/script_pages.h"
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/qt/window_peer.h>

using namespace scrivet;

namespace {
// Any other name, a mistyped one too, gives the plain page without a message.
const TBenchPage& PageNamed(const std::string& name)
{
    if (name == "help") return BenchHelpPage(LargestPage);
    if (name == "item") return BenchItemPage(LargestPage);
    if (name == "chinese") return ScriptPage(TScript::Chinese, LargestPage);
    if (name == "arabic") return ScriptPage(TScript::Arabic, LargestPage);
    return BenchPage(LargestPage);
}

void PrintRect(const QRect& r) { std::printf(" %d,%d,%d,%d", r.x(), r.y(), r.width(), r.height()); }

// Prints a line per offset, then one per child, then the caret's moves, in a fixed order so that
// two dumps can be compared with a plain diff. It leaves the box changed, with caret browsing on
// and the caret moved, so main returns after it and times nothing.
void Dump(TScrivet& box, QAccessibleInterface& doc)
{
    QAccessibleTextInterface& text = *doc.textInterface();
    const int size = text.characterCount();
    std::printf("reader text %zu bytes, document %d units\n", box.ReaderText().size(), size);
    // Written by its length, so a zero byte in the text would not cut it short.
    std::fwrite(box.ReaderText().data(), 1, box.ReaderText().size(), stdout);
    std::printf("\n%s\n", text.text(0, size).toStdString().c_str());
    int attributesEnd = 0;
    // The place after the last character is asked for too, as a caret can stand there. Attributes
    // and the hit test need a character, so their conditions leave that place out.
    for (int offset = 0; offset <= size; ++offset) {
        int start = 0, end = 0;
        std::printf("%d", offset);
        PrintRect(text.characterRect(offset));
        for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
            text.textAtOffset(offset, boundary, &start, &end);
            std::printf(" %d-%d", start, end);
        }
        // A run is printed once, where it starts: after a run of 0-12 the next question comes at
        // offset 12.
        if (offset >= attributesEnd && offset < size) {
            const QString attributes = text.attributes(offset, &start, &end);
            std::printf(" [%d-%d %s]", start, end, attributes.toStdString().c_str());
            attributesEnd = end;
        }
        // A round trip on every seventh character: the centre of its rectangle is turned back into
        // an offset, which can be compared with the one at the start of the line.
        if (offset % 7 == 0 && offset < size) {
            const QRect r = text.characterRect(offset);
            std::printf(" at %d", text.offsetAtPoint(r.center()));
        }
        std::printf("\n");
    }
    const int children = doc.childCount();
    std::printf("%d children\n", children);
    for (int i = 0; i < children; ++i) {
        QAccessibleInterface* child = doc.child(i);
        // A missing child still gets its line, so the later ones keep their numbers.
        if (!child) {
            std::printf("%d none\n", i);
            continue;
        }
        // Four state flags are packed into one hex digit, from the lowest bit: invisible,
        // expanded, collapsed, linked. A collapsed link prints 4 + 8 = c.
        std::printf("%d role %d state %llx %s / %s", i, static_cast<int>(child->role()),
                    static_cast<unsigned long long>(child->state().invisible | child->state().expanded << 1 |
                                                    child->state().collapsed << 2 | child->state().linked << 3),
                    child->text(QAccessible::Name).toStdString().c_str(),
                    child->text(QAccessible::Description).toStdString().c_str());
        PrintRect(child->rect());
        if (QAccessibleHyperlinkInterface* link = child->hyperlinkInterface())
            std::printf(" %d-%d", link->startIndex(), link->endIndex());
        std::printf("\n");
    }
    // The caret's rows: Down and Up from every 13th place.
    box.SetCaretBrowsing(true);
    for (int offset = 0; offset < size; offset += 13) {
        box.SetCaretOffset(offset);
        // Read back because the box may settle on another place than the one asked for. Up then
        // starts from where Down landed, so the line shows whether the two undo each other.
        const int set = box.CaretOffset();
        box.KeyMessage(VK_DOWN, TShiftState{});
        const int down = box.CaretOffset();
        box.KeyMessage(VK_UP, TShiftState{});
        std::printf("caret %d set %d down %d up %d cursor %d\n", offset, set, down, box.CaretOffset(),
                    text.cursorPosition());
    }
}
}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    const TBenchPage& page = PageNamed(argc > 1 ? argv[1] : "plain");
    const std::string mode = argc > 2 ? argv[2] : "9";
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    box->SetContents();
    QWidget* widget = QtWindowPeer::FromPeer(&box->Peer())->Widget();
    // Qt keeps the interface in its own cache, so it is not deleted here.
    QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(widget);
    if (mode == "dump") {
        Dump(*box, *doc);
        return 0;
    }
    const bool instrument = std::getenv("PROBE_CALLGRIND") != nullptr;
    // The first build sizes what later ones reuse, as in the bench's warm runs.
    doc->textInterface()->characterCount();
    std::vector<double> times;
    // Text that is no number reads as 0 and is raised to one round, since Median needs at least
    // one time.
    for (int round = 0, rounds = std::max(1, std::atoi(mode.c_str())); round < rounds; ++round) {
        // Announces a change before the clock starts, so that characterCount has to build the text
        // again. Without it, later rounds could time an answer already kept.
        box->NotifyAccessible(TAccessibleEvent::TextChanged);
        // Counting is switched on before the clock starts and off after it stops, so the switching
        // itself is not timed.
        if (instrument) CALLGRIND_START_INSTRUMENTATION;
        const auto start = std::chrono::steady_clock::now();
        doc->textInterface()->characterCount();
        const auto stop = std::chrono::steady_clock::now();
        if (instrument) CALLGRIND_STOP_INSTRUMENTATION;
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::printf("reader text %.3f ms (median of %zu)\n", Median(times), times.size());
    return 0;
}
