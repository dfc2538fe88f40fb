#include <scrivet/component/reading/reader_text.h>

#include <algorithm>
#include <cstring>

#include <scrivet/component/reading/page_walker.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
int CharCount(std::string_view utf8)
{
    return static_cast<int>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

const TAccessibleText& TReaderText::Sync(const TScrivet& box)
{
    if (!built_ || generation_ != box.AccessibleTextGeneration()) Rebuild(box);
    return text_;
}

uint32_t TReaderText::Room(std::size_t bytes)
{
    std::string& all = text_.all;
    if (used_ + bytes > all.size()) all.resize(std::max(all.size() * 2, used_ + bytes));
    const auto at = static_cast<uint32_t>(used_);
    used_ += bytes;
    return at;
}

void TReaderText::AddSeparator(char separator)
{
    const uint32_t at = Room(1);
    text_.all[at] = separator;
    text_.runs.push_back({nullptr, at, 1});
    text_.starts.push_back(Size() + 1);
    lineBreak_ = separator == '\n';
}

void TReaderText::AddRun(const TControl* control, std::string_view text, int chars)
{
    const int run = RunCount();
    const int start = Size();
    const uint32_t at = Room(text.size());
    if (!text.empty()) std::memcpy(text_.all.data() + at, text.data(), text.size());
    text_.runs.push_back({control, at, static_cast<uint32_t>(text.size())});
    text_.starts.push_back(start + chars);
    // A new row where the markup line ends, and where the words wrapped: the
    // next one stands to the left of the last or below it.
    const TRect bounds = control->BoundsRect();
    const bool newRow = !before_ || lineBreak_ || bounds.left < before_->Left() + before_->Width() ||
                        bounds.top >= before_->Top() + before_->Height();
    if (newRow) {
        rows_.push_back({run, run, bounds.top, bounds.bottom});
        text_.rowStarts.push_back(start);
    }
    TRow& row = rows_.back();
    row.lastRun = run;
    row.top = std::min(row.top, bounds.top);
    row.bottom = std::max(row.bottom, bounds.bottom);
    before_ = control;
    lineBreak_ = false;
}

void TReaderText::Rebuild(const TScrivet& box)
{
    built_ = true;
    generation_ = box.AccessibleTextGeneration();
    text_.runs.clear();
    text_.items.clear();
    text_.starts.clear();
    text_.rowStarts.clear();
    rows_.clear();
    runOf_.clear();
    const int count = box.ControlCount();
    // Room for about a word and its separator a child, written in place.
    used_ = 0;
    if (text_.all.size() < static_cast<size_t>(count) * 8) text_.all.resize(static_cast<size_t>(count) * 8);
    text_.runs.reserve(static_cast<size_t>(count) * 2);
    text_.starts.reserve(static_cast<size_t>(count) * 2 + 1);
    text_.starts.push_back(0);
    before_ = nullptr;
    lineBreak_ = false;
    // The markup line of the last run, so the next one knows its separator.
    int textLine = -1;
    // A piece of a run the line broke inside goes on from the piece before it.
    auto add = [&](const TControl* control, std::string_view text, int chars, int line, bool continuesRun = false) {
        if (!text_.runs.empty() && !(continuesRun && textLine == line)) AddSeparator(textLine == line ? ' ' : '\n');
        AddRun(control, text, chars);
        textLine = line;
    };
    WalkPage(box, 0, count - 1, [&](const TPageStep& step) {
        if (const TSILabel* label = step.Label()) {
            if (!label->Visible()) return;
            // What the label paints, as UTF-8 throughout: nearly every caption
            // is plain ASCII without an accelerator, and stands as it is.
            const std::string_view caption = label->CaptionView();
            unsigned char bytes = 0;
            bool ampersand = false;
            for (char c : caption) {
                bytes |= static_cast<unsigned char>(c);
                ampersand |= c == '&';
            }
            const bool stripped = ampersand && label->ShowAccelChar();
            if (bytes < 0x80 && !stripped) {
                add(label, caption, static_cast<int>(caption.size()), step.line, label->ContinuesRun());
            } else {
                const std::string shown = Utf8Text(stripped ? StripAccelChar(caption).text : std::string(caption));
                add(label, shown, CharCount(shown), step.line, label->ContinuesRun());
            }
            // A link stands in the text and is an object of its own as well.
            if (box.LinkOf(*label)) text_.items.push_back({step.control, box.ReaderInfoOf(step.child)});
            return;
        }
        TAccessibleInfo info = box.ReaderInfoOf(step.child);
        if (info.role == TAccessibleRole::None) return;
        info.visible = step.control->Visible();
        if (info.visible) add(step.control, ObjectCharacter, 1, step.line);
        text_.items.push_back({step.control, std::move(info)});
    });
    text_.all.resize(used_);
}

int TReaderText::RunAt(int offset) const
{
    const std::vector<int>& starts = text_.starts;
    auto it = std::upper_bound(starts.begin(), starts.end(), offset);
    return std::clamp(static_cast<int>(it - starts.begin()) - 1, 0, std::max(0, RunCount() - 1));
}

int TReaderText::RunOf(const TControl* control) const
{
    if (runOf_.empty())
        for (int i = 0; i < RunCount(); ++i)
            if (const TControl* c = Run(i).control) runOf_.emplace(c, i);
    auto found = runOf_.find(control);
    return found == runOf_.end() ? -1 : found->second;
}

bool TReaderText::IsObject(int run) const { return Run(run).control && RunText(run) == ObjectCharacter; }

int TReaderText::RowOf(int offset) const
{
    if (rows_.empty()) return -1;
    offset = std::clamp(offset, 0, Size());
    // The caret after the last character stands in the last row.
    const int run = offset == Size() ? RunCount() - 1 : RunAt(offset);
    // The last row that begins at the run or before it: a separator is in
    // the row of the run before it.
    auto it = std::upper_bound(rows_.begin(), rows_.end(), run, [](int r, const TRow& row) { return r < row.firstRun; });
    return static_cast<int>(it - rows_.begin()) - 1;
}

int TReaderText::RowAt(int y) const
{
    if (rows_.empty()) return -1;
    // Rows go down the page in reading order; the first whose bottom is below y.
    auto it = std::upper_bound(rows_.begin(), rows_.end(), y, [](int v, const TRow& r) { return v < r.bottom; });
    return it == rows_.end() ? RowCount() - 1 : static_cast<int>(it - rows_.begin());
}

}  // namespace scrivet
