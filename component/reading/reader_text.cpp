#include <scrivet/component/reading/reader_text.h>

#include <algorithm>

#include <scrivet/component/reading/page_walker.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

int CharCount(std::string_view utf8)
{
    return static_cast<int>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What a label paints, as UTF-8 throughout, and how many characters that is.
std::string ShownText(const TLabel& label, int& chars)
{
    const std::string_view caption = label.CaptionView();
    std::string shown = label.ShowAccelChar() && caption.find('&') != std::string_view::npos
                            ? StripAccelChar(caption).text
                            : std::string(caption);
    if (IsAscii(shown)) {
        chars = static_cast<int>(shown.size());
        return shown;
    }
    shown = Utf8Text(shown);
    chars = CharCount(shown);
    return shown;
}
}  // namespace

const TAccessibleText& TReaderText::Sync(const TScrivet& box)
{
    if (!built_ || generation_ != box.AccessibleTextGeneration()) Rebuild(box);
    return text_;
}

void TReaderText::Rebuild(const TScrivet& box)
{
    built_ = true;
    generation_ = box.AccessibleTextGeneration();
    text_.runs.clear();
    text_.items.clear();
    runOf_.clear();
    const int count = box.ControlCount();
    text_.runs.reserve(static_cast<size_t>(count) * 2);
    starts_.clear();
    starts_.reserve(static_cast<size_t>(count) * 2 + 1);
    int offset = 0;
    // The markup line of the last run, so the next one knows its separator.
    int textLine = -1;
    // A piece of a run the line broke inside goes on from the piece before it.
    auto add = [&](const TControl* control, std::string text, int chars, int line, bool continuesRun = false) {
        if (!text_.runs.empty() && !(continuesRun && textLine == line)) {
            text_.runs.push_back({nullptr, textLine == line ? " " : "\n"});
            starts_.push_back(offset++);
        }
        text_.runs.push_back({control, std::move(text)});
        starts_.push_back(offset);
        offset += chars;
        textLine = line;
    };
    WalkPage(box, 0, count - 1, [&](const TPageStep& step) {
        if (const TSILabel* label = step.Label()) {
            if (!label->Visible()) return;
            int chars = 0;
            std::string shown = ShownText(*label, chars);
            add(label, std::move(shown), chars, step.line, label->ContinuesRun());
            // A link stands in the text and is an object of its own as well.
            if (box.LinkOf(*label)) text_.items.push_back({step.control, box.ReaderInfoOf(step.child)});
            return;
        }
        TAccessibleInfo info = box.ReaderInfoOf(step.child);
        if (info.role == TAccessibleRole::None) return;
        info.visible = step.control->Visible();
        if (info.visible) add(step.control, std::string(ObjectCharacter), 1, step.line);
        text_.items.push_back({step.control, std::move(info)});
    });
    starts_.push_back(offset);
    FindRows();
}

void TReaderText::FindRows()
{
    rows_.clear();
    text_.rowStarts.clear();
    runRow_.assign(text_.runs.size(), 0);
    const TControl* before = nullptr;
    bool lineBreak = false;
    for (int i = 0; i < RunCount(); ++i) {
        const TControl* c = Run(i).control;
        if (!c) {
            lineBreak = Run(i).text == "\n";
            runRow_[static_cast<std::size_t>(i)] = static_cast<int>(rows_.size()) - 1;
            continue;
        }
        // A new row where the markup line ends, and where the words wrapped:
        // the next one stands to the left of the last or below it.
        const bool newRow = !before || lineBreak || c->Left() < before->Left() + before->Width() ||
                            c->Top() >= before->Top() + before->Height();
        if (newRow) {
            rows_.push_back({i, i, c->Top(), c->Top() + c->Height()});
            text_.rowStarts.push_back(RunStart(i));
        }
        TRow& row = rows_.back();
        row.lastRun = i;
        row.top = std::min(row.top, c->Top());
        row.bottom = std::max(row.bottom, c->Top() + c->Height());
        runRow_[static_cast<std::size_t>(i)] = static_cast<int>(rows_.size()) - 1;
        before = c;
        lineBreak = false;
    }
}

int TReaderText::RunAt(int offset) const
{
    auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::clamp(static_cast<int>(it - starts_.begin()) - 1, 0, std::max(0, RunCount() - 1));
}

int TReaderText::RunOf(const TControl* control) const
{
    if (runOf_.empty())
        for (int i = 0; i < RunCount(); ++i)
            if (const TControl* c = Run(i).control) runOf_.emplace(c, i);
    auto found = runOf_.find(control);
    return found == runOf_.end() ? -1 : found->second;
}

bool TReaderText::IsObject(int run) const { return Run(run).control && Run(run).text == ObjectCharacter; }

int TReaderText::RowOf(int offset) const
{
    if (rows_.empty()) return -1;
    offset = std::clamp(offset, 0, Size());
    // The caret after the last character stands in the last row.
    const int run = offset == Size() ? RunCount() - 1 : RunAt(offset);
    return runRow_[static_cast<std::size_t>(run)];
}

int TReaderText::RowAt(int y) const
{
    if (rows_.empty()) return -1;
    // Rows go down the page in reading order; the first whose bottom is below y.
    auto it = std::upper_bound(rows_.begin(), rows_.end(), y, [](int v, const TRow& r) { return v < r.bottom; });
    return it == rows_.end() ? RowCount() - 1 : static_cast<int>(it - rows_.begin());
}

}  // namespace scrivet
