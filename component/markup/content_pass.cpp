#include <scrivet/component/markup/content_pass.h>

#include <algorithm>
#include <climits>

#include <scrivet/component/items/bidi_order.h>
#include <scrivet/component/items/place_word.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/markup/colornames.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/settings.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/bitmap.h>
#include <scrivet/platform/graphics/picture.h>
#include <scrivet/platform/graphics/scripts.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {
constexpr const char* StandardSection = "ScrivetStandard";
}

std::string SettingsFileName()
{
    std::string exe = Application ? Application->ExeName() : std::string();
    std::size_t slash = exe.rfind('/');
    return (slash == std::string::npos ? std::string() : exe.substr(0, slash + 1)) + "DRAVENTO.INI";
}

TContentPass::TContentPass(TScrivet& box) : Box(box) {}

TContentPass::~TContentPass() = default;

void TContentPass::ApplyStandardSection()
{
    const std::string file = SettingsFileName();
    // The first read that fails ends this step; what was read before it stays.
    // No settings file, the usual case, has no font size: no number to read.
    const std::string size = ReadSetting(StandardSection, "Fontsize", file);
    if (size.empty()) return;
    try {
        TFont font = Box.Font();
        font.SetSize(static_cast<int16_t>(ReadNumber(size)));
        Box.SetFont(font);
        std::string name = ReadSetting(StandardSection, "Fontname", file);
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
    Box.FIndent = Box.Zoomed16(Box.LeftMargin());
    const TFont font = Box.ZoomedFont(Box.Font());
    TextCanvas = std::make_unique<TControlCanvas>();
    TextCanvas->SetControl(&Box);
    TextCanvas->SetFont(font);
    DefaultCanvas = std::make_unique<TControlCanvas>();
    DefaultCanvas->SetControl(&Box);
    DefaultCanvas->SetFont(font);
    CurX = Box.FIndent;
    CurY = Box.Zoomed(Box.TopMargin());
    CurLineHeight = Box.Zoomed16(Box.LineHeight());
    pageRightToLeft_ = Box.BiDiMode() == bdRightToLeft;
    lineLimit_ = Box.LineLimit() == 0 ? std::string::npos : static_cast<std::size_t>(Box.LineLimit());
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
    // glyph file is looked at once for all the icons that name it; a picture
    // file named again is decoded once, and the page's pictures share one bound.
    TFolderListingScope listings;
    TBitmapFileScope glyphs;
    TPictureDecodeScope pictures;
    ApplyStandardSection();
    SetUp();
    const int lineCount = Box.Lines().Count();
    Box.lineStarts_.reserve(static_cast<size_t>(lineCount));
    for (LineIndex = 0; LineIndex < lineCount; ++LineIndex) {
        Box.lineStarts_.push_back(Box.ControlCount());
        PrepareLine(Box.Lines().StringView(LineIndex));
        if (InTable && IsTableRow()) {
            if (TableRows) TableRows->Add(LineText);
        } else {
            try {
                ScanLine();
            } catch (...) {
                ShowMessage("ERROR Scrivet: SetContents line " + std::to_string(LineIndex) + " character " +
                            std::to_string(CharPos));
            }
        }
        EndLine();
    }
    flood.Finish();
    DefaultCanvas.reset();
    TextCanvas.reset();
}

void TContentPass::PrepareLine(std::string_view line)
{
    // The line and the space after it, appended to the room the pass keeps
    // (assigning a view takes the string's general replacing path).
    LineText.clear();
    LineText.append(line);
    LineText.push_back(' ');
    KeepWithin(lineLimit_, line.size());
    CharPos = 1;
    WordBuf.clear();
    std::size_t brace = LineText.find('{');
    if (brace != std::string::npos) {
        // A space before every brace, built in a buffer the pass keeps so that a
        // line with commands costs no allocation.
        lineBuffer_.clear();
        std::size_t start = 0;
        for (; brace != std::string::npos; brace = LineText.find('{', start)) {
            lineBuffer_.append(LineText, start, brace - start).append(" {");
            start = brace + 1;
        }
        lineBuffer_.append(LineText, start);
        LineText.swap(lineBuffer_);
        KeepWithin(lineLimit_);
    }
    if (BoxTop != 0) {
        LineText.insert(0, "  ");
        KeepWithin(lineLimit_);
    }
    templateLimit_ = lineLimit_ != std::string::npos ? lineLimit_ : LineText.size() + TScrivet::TemplateGrowthLimit;
}

void TContentPass::CutLine(std::size_t limit, std::size_t told)
{
    CutStringInPlace(LineText, limit);
    // A line is told once, with its length at its first cut.
    if (lineCuts_.empty() || lineCuts_.back().line != LineIndex)
        lineCuts_.push_back({LineIndex, static_cast<int>(std::min<std::size_t>(told, INT_MAX))});
}

bool TContentPass::IsTableRow() const
{
    std::string trimmed = TrimSpaces(LineText);
    return trimmed.empty() || trimmed[0] != '{';
}

void TContentPass::PlacePendingWord()
{
    if (HoldsRightToLeft(WordBuf)) lineRightToLeft_ = true;
    CurX += PlaceWord(WordBuf, CurX, CurY, CurLineHeight, TextCanvas->Font(), 0, Box);
}

int TContentPass::MeasureSpace()
{
    const TFont& font = TextCanvas->Font();
    // The font held here keeps its face alive, so an equal address is the same face.
    if (&font.Face() != &spaceFont_.Face()) spaceWidth_ = TextCanvas->TextWidth(" ");
    spaceFont_ = font;
    return spaceWidth_;
}

int TContentPass::WrapLimit() const
{
    return Box.Width() - Box.FIndent - Box.Zoomed(Box.LeftMargin()) - Box.Zoomed(10);
}

// As PlaceWord, with the line's wrap limit and the tag a new label has; inline
// on a word's way.
[[gnu::always_inline]] inline void TContentPass::PlaceOnLine(TSILabel* label)
{
    const int width = label->Width();
    if (CurX + width > wrapLimit_) {
        CurY = AdvanceCoordinate(CurY, CurLineHeight);
        CurX = Box.FIndent;
    }
    label->ShowOnPage(Box, CurX, CurY);
    CurX += width;
}

// The same for the words placed apart from the scan's loop.
void TContentPass::PlaceLabel(TSILabel* label) { PlaceOnLine(label); }

namespace {
// Whether a word table's entry is a space's, a bar's or a brace's.
bool EndsWord(int32_t entry) { return (entry & (TWordTable::Special | TWordTable::EndsWord)) == (TWordTable::Special | TWordTable::EndsWord); }
}  // namespace

void TContentPass::ScanLine()
{
    wrapLimit_ = WrapLimit();
    while (CharPos <= static_cast<int>(LineText.size())) {
        const char c = LineText[static_cast<size_t>(CharPos - 1)];
        if (c == '{') {
            std::size_t close = LineText.find('}', static_cast<size_t>(CharPos));
            if (close == std::string::npos) close = LineText.size();
            // Appended to the room kept, as the line is (see PrepareLine).
            CommandText.clear();
            CommandText.append(LineText, static_cast<size_t>(CharPos), close - static_cast<size_t>(CharPos));
            CharPos = static_cast<int>(close) + 1;
            RunCommand();
            wrapLimit_ = WrapLimit();
            // Exactly one space after a command is skipped.
            if (CharPos < static_cast<int>(LineText.size()) && LineText[static_cast<size_t>(CharPos)] == ' ')
                ++CharPos;
        } else if (c == '|') {
            if (!WordBuf.empty()) PlacePendingWord();
            WordBuf.clear();
        } else if (c == ' ') {
            if (!WordBuf.empty()) PlacePendingWord();
            CurX += SpaceWidth();
            WordBuf.clear();
        } else {
            // The rest of the word goes in at once, up to the next space, bar or
            // brace, its advances summed on the way; the words that follow it a
            // space apart are taken here too, in the same font (only commands change it).
            const std::string_view line = LineText;
            const TFont& font = TextCanvas->Font();
            const TWordTable::TEntries& entries = wordTable_.For(font);
            const int height = TextHeight(font);
            const TSILabel::TRunLook look = TSILabel::RunLook(Box, font, height);
            const int space = SpaceWidth();
            // A line that ends with what ends a word, as the space PrepareLine
            // adds does, stops every scan before its end without a watch on it.
            const int32_t last = line.empty() ? 0 : entries[static_cast<unsigned char>(line.back())];
            const bool endsWithStop = EndsWord(last);
            std::size_t start = static_cast<size_t>(CharPos - 1);
            // Only the run's first word can go on from a word before it.
            const bool wordPending = !WordBuf.empty();
            while (true) {
                int width = 0;
                int32_t seen = 0;
                // Takes the byte at into the word; false for one that ends it.
                const auto takes = [&](std::size_t at) {
                    const int32_t entry = entries[static_cast<unsigned char>(line[at])];
                    if (entry >= 0)
                        width += entry;
                    else if (entry & TWordTable::EndsWord)
                        return false;
                    else
                        seen |= entry;
                    return true;
                };
                std::size_t end = start;
                if (endsWithStop)
                    while (takes(end)) ++end;
                else
                    while (end < line.size() && takes(end)) ++end;
                if (wordPending || end == line.size() || line[end] == '{') {
                    WordBuf.append(line.substr(start, end - start));
                    CharPos = static_cast<int>(end);
                    break;
                }
                // The usual word, whole between two ends: placed from the line
                // itself, and its end handled here.
                CharPos = static_cast<int>(end) + 1;
                const std::string_view word(line.data() + start, end - start);  // start <= end <= size
                if (seen & TWordTable::ChangesCaption) {
                    PlaceOnLine(new TSILabel(Box, word, font));
                } else if (!(seen & (TWordTable::Measured | TWordTable::Unmeasured))) {
                    PlaceOnLine(new TSILabel(Box, word, look, width));
                } else if (const int rules = ScriptRules(word, seen)) {
                    // Outside plain ASCII a word may need its script's rules.
                    PlaceScriptWord(word, font, ShapedWidth(font, word, seen), rules);
                    if (seen & TWordTable::Unmeasured) wordTable_.Refresh();
                } else {
                    width = seen & TWordTable::Measured ? ShapedWidth(font, word, seen).width : TextWidth(font, word);
                    if (seen & TWordTable::Unmeasured) wordTable_.Refresh();
                    PlaceOnLine(new TSILabel(Box, word, font, TSILabel::AsIs, width, height));
                }
                if (line[end] != ' ') break;
                CurX += space;
                // Straight on when another word starts after the space, where the
                // loop above would come next.
                start = end + 1;
                if (start == line.size() || EndsWord(entries[static_cast<unsigned char>(line[start])])) break;
                CharPos = static_cast<int>(start) + 1;
            }
        }
        ++CharPos;
    }
}

void TContentPass::EndLine()
{
    if (lineRightToLeft_ || pageRightToLeft_) {
        const int first = Box.lineStarts_.back();
        const int last = Box.ControlCount() - 1;
        if (lineReversedWords_ == last - first + 1)
            ReverseLineWords(Box, first, last, pageRightToLeft_, lineOrder_);
        else
            OrderLineWords(Box, first, last, pageRightToLeft_, lineOrder_);
        lineRightToLeft_ = false;
    }
    lineReversedWords_ = 0;
    if (BreakAtEnd) CurY = AdvanceCoordinate(CurY, CurLineHeight);
    BreakAtEnd = true;
    CurX = Box.FIndent;
}

}  // namespace scrivet
