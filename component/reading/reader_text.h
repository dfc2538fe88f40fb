#pragma once
// The page's text as a reader walks it, with a caret or a screen reader: the
// words in reading order (one space between the words of a markup line, a line
// break between lines, hidden texts while shown), each other item standing in
// it as one object character (U+FFFC). Offsets count characters (code points)
// from the text's start; the caret stands before the character at its offset.
// Built from the page on demand, again only after the page's text changed.
#include <string_view>
#include <unordered_map>
#include <vector>

#include <scrivet/platform/base/types.h>
#include <scrivet/platform/core/accessible.h>

namespace scrivet {

class TScrivet;
class TControl;

// The object character, in UTF-8.
inline constexpr std::string_view ObjectCharacter = "\xEF\xBF\xBC";

class TReaderText {
public:
    // Brings the text up to the box's page.
    const TAccessibleText& Sync(const TScrivet& box);
    const TAccessibleText& Text() const { return text_; }

    int Size() const { return text_.starts.empty() ? 0 : text_.starts.back(); }
    int RunCount() const { return static_cast<int>(text_.runs.size()); }
    const TAccessibleText::TRun& Run(int run) const { return text_.runs[static_cast<std::size_t>(run)]; }
    std::string_view RunText(int run) const { return text_.Text(Run(run)); }
    // Where a run begins; RunStart(RunCount()) is Size().
    int RunStart(int run) const { return text_.starts[static_cast<std::size_t>(run)]; }
    int RunEnd(int run) const { return text_.starts[static_cast<std::size_t>(run) + 1]; }
    // The run that holds the character at offset (0 to Size() - 1).
    int RunAt(int offset) const;
    // The run a control shows, or -1.
    int RunOf(const TControl* control) const;
    // Whether the run is an item's object character rather than a word.
    bool IsObject(int run) const;
    // The characters from..to of a run (counted from the run's start).
    std::string_view RunPart(int run, int from, int to) const;

    // The rows the words stand in on the screen, in reading order.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int RowOf(int offset) const;
    // A row's first offset and the offset after its last character (where the
    // line break or the space to the next row stands).
    int RowStart(int row) const { return RunStart(rows_[static_cast<std::size_t>(row)].firstRun); }
    int RowEnd(int row) const { return RunEnd(rows_[static_cast<std::size_t>(row)].lastRun); }
    int RowTop(int row) const { return rows_[static_cast<std::size_t>(row)].top; }
    int RowBottom(int row) const { return rows_[static_cast<std::size_t>(row)].bottom; }
    // The row at a height of the page: the one that spans it, the next one
    // below a gap, the first or the last beyond the page's ends.
    int RowAt(int y) const;

    // Where the caret at offset stands, in the page's coordinates: a rectangle
    // of no width as tall as what it stands beside. Empty for an empty page.
    TRect CaretRect(int offset) const;
    // The left and right edges of the characters from..to of one run.
    std::pair<int, int> RunSpan(int run, int from, int to) const;
    // The offset in a row whose caret stands nearest to x.
    int OffsetInRow(int row, int x) const;
    // The offset nearest to a point of the page.
    int OffsetAt(TPoint point) const;
    // The start of the first word or item after offset (Size() for none), and
    // of the last one before it (0 for none).
    int NextWordStart(int offset) const;
    int WordStartBefore(int offset) const;

private:
    struct TRow {
        int firstRun;
        int lastRun;
        int top;
        int bottom;
    };
    void Rebuild(const TScrivet& box);
    // A separator (a space or a line break) or a control's run at the text's
    // end, its row found as it comes.
    void AddSeparator(char separator);
    void AddRun(const TControl* control, std::string_view text, int chars);
    // Where the next bytes of the whole text go, once written.
    uint32_t Room(std::size_t bytes);
    // A run's characters up to count, as a width in its control's font.
    int PrefixWidth(int run, int count) const;

    TAccessibleText text_;
    bool built_ = false;
    unsigned generation_ = 0;
    // While a rebuild runs: the last run's control, whether a line break came
    // after it, and the whole text's bytes written.
    const TControl* before_ = nullptr;
    bool lineBreak_ = false;
    std::size_t used_ = 0;
    std::vector<TRow> rows_;
    mutable std::unordered_map<const TControl*, int> runOf_;
};

}  // namespace scrivet
