/*
 * Builds a page: turns the source lines of the box into word labels at their positions. Run
 * applies the settings, resets the state and takes each line through PrepareLine, a scan and
 * EndLine. ScanLine cuts the text at spaces, bars and braces, giving words to PlaceWord and
 * commands to RunCommand. The position, line height, indent and text font carry over from one line
 * to the next, so the lines must be handled in order. Inside a table, lines that are no commands
 * are collected as rows instead of being scanned.
 */
#include <scrivet/component/content_pass.h>

#include <scrivet/component/colornames.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/settings.h>
#include <scrivet/component/textutil.h>
#include <scrivet/component/wordlabel.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/graphics/picture.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {
constexpr const char* StandardSection = "ScrivetStandard";

// The characters the scanner stops at inside a word.
constexpr bool EndsWord(char c) { return c == ' ' || c == '|' || c == '{'; }
}

// Takes the program's folder with its slash, so /opt/app/run gives /opt/app/DRAVENTO.INI. Without
// a slash or without an Application the bare name remains, which is relative to the current
// directory.
std::string SettingsFileName()
{
    std::string exe = Application ? Application->ExeName() : std::string();
    std::size_t slash = exe.rfind('/');
    return (slash == std::string::npos ? std::string() : exe.substr(0, slash + 1)) + "DRAVENTO.INI";
}

// Returns the word's width and leaves adding it to X to the caller. On a wrap both X and Y are
// changed through their references.
int PlaceWord(const std::string& Text, int& X, int& Y, int16_t LineHeight, const TFont& Font, int16_t Tag,
              TScrivet& Box)
{
    auto* label = new TSILabel(&Box);
    label->InitWordLabel(&Box, Text, Box.SelColor(), Box.NonSelColor(), Box.SelectEnable());
    label->SetFont(Font);
    // Read after SetFont, since the width depends on the font.
    int width = label->Width();
    // With a box 400 wide and an indent and margin of 10 each the limit is 370, so a word 50 wide
    // at 330 would end at 380 and wraps. A word wider than the whole line is still placed, at the
    // indent of the next line.
    int limit = Box.Width() - Box.FIndent - Box.LeftMargin() - 10;
    int left = X;
    if (X + width > limit) {
        left = Box.FIndent;
        Y = AdvanceCoordinate(Y, LineHeight);
        X = Box.FIndent;
    }
    label->SetBounds(left, Y, width, label->Height());
    label->SetTag(Tag);
    return width;
}

TContentPass::TContentPass(TScrivet& box) : Box(box) {}

TContentPass::~TContentPass() = default;

// Size, face, line height and colour are read in this order, so a failing line height keeps the
// new size and face but leaves the colour untouched.
void TContentPass::ApplyStandardSection()
{
    const std::string file = SettingsFileName();
    // The first read that fails ends this step; what was read before it stays.
    try {
        TFont font = Box.Font();
        font.SetSize(static_cast<int16_t>(ReadNumber(ReadSetting(StandardSection, "Fontsize", file))));
        Box.SetFont(font);
        std::string name = ReadSetting(StandardSection, "Fontname", file);
        // An empty name keeps the face the box has.
        if (!name.empty()) {
            font.SetName(name);
            Box.SetFont(font);
        }
        Box.SetLineHeight(static_cast<int16_t>(ReadNumber(ReadSetting(StandardSection, "Lineheight", file))));
        font.SetColor(ColorFromName(ReadSetting(StandardSection, "Fontcolor", file)));
        Box.SetFont(font);
    } catch (...) {
    }
}

void TContentPass::SetUp()
{
    Box.ClearContents();
    Box.FIndent = Box.LeftMargin();
    TextCanvas = std::make_unique<TControlCanvas>();
    TextCanvas->SetControl(&Box);
    TextCanvas->SetFont(Box.Font());
    // A second canvas keeps the starting font for NORMAL while commands change the one on
    // TextCanvas.
    DefaultCanvas = std::make_unique<TControlCanvas>();
    DefaultCanvas->SetControl(&Box);
    DefaultCanvas->SetFont(Box.Font());
    // Needs the indent set above.
    CurX = Box.FIndent;
    CurY = Box.TopMargin();
    CurLineHeight = Box.LineHeight();
    // Starts the cache that SpaceWidth compares with.
    spaceFont_ = TextCanvas->Font();
    spaceWidth_ = TextCanvas->TextWidth(" ");
}

void TContentPass::Run()
{
    // A page that fails on every line must not bury the user in message boxes.
    TMessageFlood flood(MessagesShownPerPass, [](int held) {
        return "Scrivet : " + std::to_string(held) + " more messages of this page not shown";
    });
    // Names of missing glyphs and pictures look in memory after the first; a
    // picture file named again is decoded once, and the page's pictures share
    // one bound.
    TFolderListingScope listings;
    TPictureDecodeScope pictures;
    // Must come before SetUp, which copies the font and line height of the box into the pass.
    ApplyStandardSection();
    SetUp();
    const int lineCount = Box.Lines().Count();
    Box.lineStarts_.reserve(static_cast<size_t>(lineCount));
    for (LineIndex = 0; LineIndex < lineCount; ++LineIndex) {
        // Noted before the line is scanned. Lines that place 3, 0 and 2 controls start at 0, 3 and
        // 3, so a line without controls shares its start with the next.
        Box.lineStarts_.push_back(Box.ControlCount());
        PrepareLine(Box.Lines()[LineIndex]);
        if (InTable && IsTableRow()) {
            if (TableRows) TableRows->Add(LineText);
        } else {
            // Caught per line, so one bad line loses only its own rest and the page goes on.
            try {
                ScanLine();
            } catch (...) {
                // The line is counted from 0, the character from 1.
                ShowMessage("ERROR Scrivet: SetContents line " + std::to_string(LineIndex) + " character " +
                            std::to_string(CharPos));
            }
        }
        // Runs after a failed line too, so the next one starts at the indent.
        EndLine();
    }
    flood.Finish();
    // Word placement, commands and SpaceWidth need these canvases, so none of them may run after
    // this.
    DefaultCanvas.reset();
    TextCanvas.reset();
}

// ScanLine places a word only when it meets a space or a bar, so a space is added for the last
// word of the line.
void TContentPass::PrepareLine(const std::string& line)
{
    LineText.assign(line);
    LineText += ' ';
    CutShortStringInPlace(LineText);
    // Counted from 1: the current character is LineText[CharPos - 1] and LineText[CharPos] is the
    // one after it.
    CharPos = 1;
    // A word left over from a line that failed must not run into this one.
    WordBuf.clear();
    // A brace does not place the pending word, so each gets a space before it: a{TAB} becomes a
    // {TAB}.
    if (LineText.find('{') != std::string::npos) LineText = ReplaceCharByText(LineText, '{', " {");
    if (BoxTop != 0) LineText = CutShortString("  " + LineText);
}

// PrepareLine has put spaces before the brace, hence the trimming. A line that opens with a
// command is no row, which lets the command that ends the table be scanned.
bool TContentPass::IsTableRow() const
{
    std::string trimmed = TrimSpaces(LineText);
    return trimmed.empty() || trimmed[0] != '{';
}

// PlaceWord may set CurX back to the indent. The right side of += is evaluated first, so the width
// is added to the new position.
void TContentPass::PlacePendingWord()
{
    CurX += PlaceWord(WordBuf, CurX, CurY, CurLineHeight, TextCanvas->Font(), 0, Box);
}

int TContentPass::SpaceWidth()
{
    const TFont& font = TextCanvas->Font();
    // Fonts that share their data need no further look. Otherwise the space is measured again only
    // when the face differs, so a change that keeps the face costs no measuring.
    if (!font.SharesData(spaceFont_)) {
        // The font held here keeps its face alive, so an equal address is the same face.
        if (&font.Face() != &spaceFont_.Face()) spaceWidth_ = TextCanvas->TextWidth(" ");
        // Kept even when the face is the same, so that the next call ends at the quick test.
        spaceFont_ = font;
    }
    return spaceWidth_;
}

void TContentPass::ScanLine()
{
    while (CharPos <= static_cast<int>(LineText.size())) {
        const char c = LineText[static_cast<size_t>(CharPos - 1)];
        if (c == '{') {
            // Without a closing brace the rest of the line is the command. In {TAB} x the brace is
            // found at index 4, the command is TAB and CharPos becomes 5, the closing brace
            // counted from 1.
            std::size_t close = LineText.find('}', static_cast<size_t>(CharPos));
            if (close == std::string::npos) close = LineText.size();
            CommandText = LineText.substr(static_cast<size_t>(CharPos), close - static_cast<size_t>(CharPos));
            CharPos = static_cast<int>(close) + 1;
            RunCommand();
            // Exactly one space after a command is skipped.
            if (CharPos < static_cast<int>(LineText.size()) && LineText[static_cast<size_t>(CharPos)] == ' ')
                ++CharPos;
        } else if (c == '|') {
            // A bar ends the word without moving on, so ab|cd gives two labels that touch.
            if (!WordBuf.empty()) PlacePendingWord();
            WordBuf.clear();
        } else if (c == ' ') {
            if (!WordBuf.empty()) PlacePendingWord();
            // Each space counts, so two in a row make a double gap.
            CurX += SpaceWidth();
            WordBuf.clear();
        } else {
            // The rest of the word goes in at once, up to the next space, bar or brace.
            std::size_t end = static_cast<size_t>(CharPos);
            while (end < LineText.size() && !EndsWord(LineText[end])) ++end;
            WordBuf.append(LineText, static_cast<size_t>(CharPos - 1), end - static_cast<size_t>(CharPos - 1));
            // Leaves CharPos on the word's last character, so the step below reaches the character
            // that ended it: for ab c it goes to 2, then to 3, the space.
            CharPos = static_cast<int>(end);
        }
        ++CharPos;
    }
}

// An empty line moves down as well and so leaves a gap of the current line height.
void TContentPass::EndLine()
{
    if (BreakAtEnd) CurY = AdvanceCoordinate(CurY, CurLineHeight);
    BreakAtEnd = true;
    CurX = Box.FIndent;
}

}  // namespace scrivet
