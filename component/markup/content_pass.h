#pragma once
// The content pass: one call of SetContents, reading the box's lines once and
// turning them into child controls.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <list>
#include <vector>

#include <scrivet/component/items/bidi_order.h>
#include <scrivet/component/markup/font_steps.h>
#include <scrivet/component/markup/word_table.h>
#include <scrivet/component/markup/word_widths.h>
#include <scrivet/platform/graphics/canvas.h>
#include <scrivet/platform/graphics/scripts.h>
#include <scrivet/platform/storage/stringlist.h>

namespace scrivet {

class TScrivet;
class TSILabel;

// The settings file beside the running executable.
std::string SettingsFileName();

class TContentPass {
public:
    explicit TContentPass(TScrivet& box);
    ~TContentPass();
    TContentPass(const TContentPass&) = delete;
    TContentPass& operator=(const TContentPass&) = delete;

    void Run();

    // Interprets CommandText, with CharPos on the command's closing brace.
    void RunCommand();

    // The messages a pass shows as they are; further ones are counted, and the
    // count is shown once when the pass ends.
    static constexpr int MessagesShownPerPass = 10;

    TScrivet& Box;

    // Positions on the page are plain ints, so a long page does not fold back
    // over its own top. CurY moves with AdvanceCoordinate, which stops at the
    // bound controls keep; CurX starts afresh on every line, and only spaces,
    // which never wrap, carry it past the line's room. What the markup stores
    // in 16 bits stays 16 bits.
    int CurX = 0;
    int CurY = 0;
    int16_t CurLineHeight = 0;
    bool BreakAtEnd = true;
    int BoxTop = 0;
    int16_t EntryCount = 0;
    int16_t HiddenCount = 0;
    bool InTable = false;
    int TableTop = 0;
    int16_t TableCols = 0;
    std::string TableOptions;
    std::unique_ptr<TStringList> TableRows;

    int LineIndex = 0;
    std::string LineText;
    int CharPos = 1;  // counted from 1
    std::string WordBuf;
    std::string CommandText;

    // Cuts LineText when it is longer than limit bytes, telling the line's cut
    // with the length told (LineText's own length unless given).
    void KeepWithin(std::size_t limit, std::size_t told = std::string::npos)
    {
        if (LineText.size() > limit) CutLine(limit, told == std::string::npos ? LineText.size() : told);
    }
    // The bytes templates may grow the current line to.
    std::size_t TemplateLimit() const { return templateLimit_; }
    // The lines this pass cut, in order, each with its length before the cut.
    struct TLineCut {
        int line = 0;
        int length = 0;
    };
    const std::vector<TLineCut>& LineCuts() const { return lineCuts_; }

    std::unique_ptr<TControlCanvas> TextCanvas;
    std::unique_ptr<TControlCanvas> DefaultCanvas;
    TFontSteps FontSteps;

private:
    // The commands last read, by their text, with what was read of them: a page
    // repeats the same few on line after line (a help page's colours, styles,
    // markers, icons, rules and frames are ten; with fewer kept, each pushed out
    // the next one needed and was read again). Each is kept where its bytes
    // point (see ReadCommand), so one is mostly found at the first look.
    struct TReadCommand {
        bool used = false;
        std::string text;
        // The text's first and last eight bytes (zero-padded when shorter), which
        // tell two texts of up to 16 bytes apart without a call.
        uint64_t head = 0;
        uint64_t tail = 0;
        int command = -1;  // in the table of commands; -1 for none
        std::string argument;
    };
    const TReadCommand& ReadCommand();
    static constexpr std::size_t ReadCommandsKept = 32;  // a power of two
    std::array<TReadCommand, ReadCommandsKept> readCommands_;
    std::size_t nextRead_ = 0;

    void ApplyStandardSection();
    void SetUp();
    void PrepareLine(std::string_view line);
    bool IsTableRow() const;
    void ScanLine();
    void EndLine();
    void PlacePendingWord();
    void CutLine(std::size_t limit, std::size_t told);
    std::size_t lineLimit_ = 0;  // npos for none
    std::size_t templateLimit_ = 0;
    std::vector<TLineCut> lineCuts_;
    // The right edge a word may reach. Only commands change what it depends on
    // (the box's width, indent, margin and zoom) in the middle of a line, so it
    // is worked out when a line's scan starts and after each command.
    int WrapLimit() const;
    void PlaceOnLine(TSILabel* label);
    void PlaceLabel(TSILabel* label);
    // A word outside plain ASCII, with the word table's bits it holds: whether
    // its script asks more than a label placed as any word is (a right-to-left
    // character, a run without spaces). Only the bytes the bits point at can.
    static bool RightToLeftWord(std::string_view word, int32_t seen)
    {
        return (seen & TWordTable::MayBeRightToLeft) && HoldsRightToLeft(word);
    }
    static bool SpacelessWord(std::string_view word, int32_t seen)
    {
        return (seen & TWordTable::MayBeSpaceless) && HoldsSpacelessRun(word);
    }
    // The rules a word asks, as bits; 0 for none.
    static constexpr int RightToLeftRule = 1;
    static constexpr int SpacelessRule = 2;
    static int ScriptRules(std::string_view word, int32_t seen)
    {
        return (RightToLeftWord(word, seen) ? RightToLeftRule : 0) | (SpacelessWord(word, seen) ? SpacelessRule : 0);
    }
    void PlaceScriptWord(std::string_view word, const TFont& font, TWordWidths::TWord shaped, int rules);
    // A run without spaces that does not fit where it stands, cut where its
    // script lets a line break, as many lines down as it needs.
    void PlaceRun(std::string_view run, const TFont& font, int width);
    // The same for a run of ideographs alone, whose widths widthTo_ holds.
    void PlaceIdeographs(std::string_view run, const TFont& font, int width);
    std::vector<std::size_t> runEnds_;  // PlaceRun's ends of pieces, kept for their room
    std::vector<int> widthTo_;  // PlaceRun's widths up to each byte, kept for its room
    // The run and face widthTo_ holds, when ShapedWidth measured it for PlaceRun.
    std::string_view widthToRun_;
    const TFontFace* widthToFace_ = nullptr;
    bool widthToIdeographs_ = false;  // and whether the run is ideographs alone
    void NewLine();
    // Set by a right-to-left word; the line's words are ordered when it ends.
    bool lineRightToLeft_ = false;
    // The line's words that read right to left alone, each placed whole: when
    // they are all its children, the line only reverses each line of the page.
    int lineReversedWords_ = 0;
    // In a right-to-left box every line is ordered, so that left-to-right
    // words keep their order in the mirrored page.
    bool pageRightToLeft_ = false;
    TLineOrder lineOrder_;
    // TextWidth of a word outside the fast path, each word shaped once a pass
    // in each face; seen is the word table's bits the word holds.
    TWordWidths::TWord ShapedWidth(const TFont& font, std::string_view word, int32_t seen);
    struct TShapedWidths {
        TFont font;  // keeps the face alive
        TWordWidths widths;
    };
    std::list<TShapedWidths> shapedWidths_;
    TFont widthsFont_;
    TWordWidths* widths_ = nullptr;
    int wrapLimit_ = 0;
    // The width of a space in the text font, measured again only when the
    // font's face changes.
    int SpaceWidth() { return TextCanvas->Font().SharesData(spaceFont_) ? spaceWidth_ : MeasureSpace(); }
    int MeasureSpace();

    TWordTable wordTable_;
    TFont spaceFont_;
    int spaceWidth_ = 0;
    std::string lineBuffer_;
};

}  // namespace scrivet
