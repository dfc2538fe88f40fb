// Where the reader's text stands on the page: the caret's place at an offset
// and the offset nearest to a point, from the words' and items' bounds and
// the widths of the words' characters.
#include <algorithm>
#include <cstdlib>

#include <scrivet/component/reading/reader_text.h>
#include <scrivet/platform/core/control.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
std::size_t ByteOfChar(std::string_view utf8, int chars)
{
    std::size_t pos = 0;
    for (; pos < utf8.size(); ++pos) {
        if ((static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) continue;
        if (chars-- == 0) return pos;
    }
    return pos;
}
}  // namespace

std::string_view TReaderText::RunPart(int run, int from, int to) const
{
    const std::string_view text = RunText(run);
    const std::size_t begin = ByteOfChar(text, from);
    return text.substr(begin, ByteOfChar(text, to) - begin);
}

int TReaderText::PrefixWidth(int run, int count) const
{
    const TAccessibleText::TRun& r = Run(run);
    if (count <= 0) return 0;
    if (count >= RunEnd(run) - RunStart(run)) return r.control->Width();
    return TextWidth(r.control->Font(), RunPart(run, 0, count));
}

std::pair<int, int> TReaderText::RunSpan(int run, int from, int to) const
{
    const TControl* c = Run(run).control;
    if (!c) return {0, 0};
    if (IsObject(run))
        return {from > 0 ? c->Left() + c->Width() : c->Left(), to > 0 ? c->Left() + c->Width() : c->Left()};
    return {c->Left() + PrefixWidth(run, from), c->Left() + PrefixWidth(run, to)};
}

TRect TReaderText::CaretRect(int offset) const
{
    if (rows_.empty()) return {};
    offset = std::clamp(offset, 0, Size());
    int run = offset == Size() ? RunCount() - 1 : RunAt(offset);
    int index = offset - RunStart(run);
    // On a separator the caret stands at the end of the word before it.
    if (!Run(run).control) {
        --run;
        index = RunEnd(run) - RunStart(run);
    }
    const TControl* c = Run(run).control;
    const int x = RunSpan(run, index, index).first;
    return {x, c->Top(), x, c->Top() + c->Height()};
}

int TReaderText::OffsetInRow(int row, int x) const
{
    const TRow& r = rows_[static_cast<std::size_t>(row)];
    // The run whose span holds x, else the nearest one.
    int best = r.firstRun;
    int bestDistance = -1;
    for (int i = r.firstRun; i <= r.lastRun; ++i) {
        const TControl* c = Run(i).control;
        if (!c) continue;
        const int distance = x < c->Left()                 ? c->Left() - x
                             : x >= c->Left() + c->Width() ? x - c->Left() - c->Width() + 1
                                                           : 0;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
        if (distance == 0 || c->Left() > x) break;
    }
    // The boundary between characters of that run nearest to x.
    const int length = RunEnd(best) - RunStart(best);
    int nearest = 0;
    int nearestDistance = -1;
    for (int k = 0; k <= length; ++k) {
        const int at = RunSpan(best, k, k).first;
        const int distance = std::abs(at - x);
        if (nearestDistance >= 0 && distance > nearestDistance) break;
        nearest = k;
        nearestDistance = distance;
    }
    return RunStart(best) + nearest;
}

int TReaderText::OffsetAt(TPoint point) const
{
    const int row = RowAt(point.y);
    return row < 0 ? 0 : OffsetInRow(row, point.x);
}

int TReaderText::NextWordStart(int offset) const
{
    if (offset >= Size()) return Size();
    for (int run = RunAt(offset) + 1; run < RunCount(); ++run)
        if (Run(run).control) return RunStart(run);
    return Size();
}

int TReaderText::WordStartBefore(int offset) const
{
    if (offset <= 0) return 0;
    for (int run = RunAt(std::min(offset, Size()) - 1); run >= 0; --run)
        if (Run(run).control && RunStart(run) < offset) return RunStart(run);
    return 0;
}

}  // namespace scrivet
