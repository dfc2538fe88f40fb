/*
 * Carries out the commands written between braces in a page's text. RunCommand splits a command
 * into name and argument, finds the name in a fixed table and calls its handler with the running
 * pass. Most handlers here change state of that pass, such as the font of TextCanvas, the line
 * height or the position, so a command acts on what is placed after it and leaves earlier words
 * alone. For fonts, line height and left margin the argument NORMAL goes back to the box's own
 * value.
 */
#include <string>
#include <string_view>

#include <scrivet/component/colornames.h>
#include <scrivet/component/content_pass.h>
#include <scrivet/component/item_commands.h>
#include <scrivet/component/picture.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/table.h>
#include <scrivet/component/template.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/core/exceptions.h>

namespace scrivet {

namespace {
using TCommandHandler = void (*)(TContentPass& pass, const std::string& argument);

// Name must be in upper case, because RunCommand compares it with an upper-cased name.
struct TCommand {
    std::string_view Name;
    TCommandHandler Run;
};

// Each command prepares its own argument; these name the ways it can.
std::string WithoutSpaces(const std::string& argument) { return StripSpaces(argument, 1); }
std::string Trimmed(const std::string& argument) { return StripSpaces(argument, 2); }

// Only the font of TextCanvas changes: words already placed hold copies of it.
template <typename Change>
void ChangeTextFont(TContentPass& pass, Change change)
{
    // The change works on a copy that is set only afterwards, so a change that throws leaves the
    // canvas with its old font.
    TFont font = pass.TextCanvas->Font();
    change(font);
    pass.TextCanvas->SetFont(font);
}

// SetUp gives this canvas the box's font and the handlers here never change it, which is why
// NORMAL can read from it.
const TFont& DefaultFont(const TContentPass& pass) { return pass.DefaultCanvas->Font(); }

// Colour names are tried before NORMAL and N. A word that is neither leaves the colour as it was.
void FontColor(TContentPass& pass, const std::string& argument)
{
    const std::string upper = UpperStr(argument);
    TColor color = 0;
    if (LookupColorName(upper, color))
        ChangeTextFont(pass, [&](TFont& f) { f.SetColor(color); });
    else if (upper == "NORMAL" || upper == "N")
        ChangeTextFont(pass, [&](TFont& f) { f.SetColor(DefaultFont(pass).Color()); });
}

void FontName(TContentPass& pass, const std::string& argument)
{
    if (UpperStr(WithoutSpaces(argument)) == "NORMAL") {
        ChangeTextFont(pass, [&](TFont& f) { f.SetName(DefaultFont(pass).Name()); });
        return;
    }
    const std::string name = Trimmed(argument);
    // An empty name keeps the current face.
    if (name.empty()) return;
    try {
        ChangeTextFont(pass, [&](TFont& f) { f.SetName(name); });
    } catch (const Exception&) {
        ShowMessage("Scrivet : fontname failing");
    }
}

void FontSize(TContentPass& pass, const std::string& argument)
{
    const std::string number = WithoutSpaces(argument);
    if (UpperStr(number) == "NORMAL") {
        // The height carries the size exactly, without a round trip through points.
        ChangeTextFont(pass, [&](TFont& f) { f.SetHeight(DefaultFont(pass).Height()); });
        return;
    }
    try {
        const auto size = static_cast<int16_t>(ReadNumber(number));
        // The size is set first and then zoomed, so the number in the page is the size before
        // zoom.
        ChangeTextFont(pass, [&](TFont& f) {
            f.SetSize(size);
            f = pass.Box.ZoomedFont(f);
        });
    } catch (const Exception&) {
        ShowMessage("Scrivet : fontsize failing");
    }
}

void FontStyle(TContentPass& pass, const std::string& argument)
{
    const std::string upper = UpperStr(argument);
    if (upper == "NORMAL" || upper == "N") {
        ChangeTextFont(pass, [&](TFont& f) { f.SetStyle(DefaultFont(pass).Style()); });
        return;
    }
    TFontStyles style;
    if (HasChar(upper, 'B')) style.Include(fsBold);
    if (HasChar(upper, 'I')) style.Include(fsItalic);
    if (HasChar(upper, 'U')) style.Include(fsUnderline);
    if (HasChar(upper, 'S')) style.Include(fsStrikeOut);
    ChangeTextFont(pass, [&](TFont& f) { f.SetStyle(style); });
}

// The new height counts from the next move down, be it a wrap or the end of this very line.
void LineHeight(TContentPass& pass, const std::string& argument)
{
    const std::string number = WithoutSpaces(argument);
    if (UpperStr(number) == "NORMAL") {
        pass.CurLineHeight = pass.Box.Zoomed16(pass.Box.LineHeight());
        return;
    }
    // An argument that is no number keeps the current height. Other exceptions pass on to Run,
    // which reports the line.
    try {
        pass.CurLineHeight = pass.Box.Zoomed16(static_cast<int16_t>(ReadNumber(number)));
    } catch (const EConvertError&) {
    }
}

// Moves on by a fixed distance from where the text stands, not to a column: with a character 4
// wide, 20 further.
void Tab(TContentPass& pass, const std::string&)
{
    // Character code 11, measured like any word.
    pass.CurX += 5 * pass.TextCanvas->TextWidth("\v");
}

// Holds for one line, since EndLine sets the flag again. The next line then starts at the same
// height, back at the indent.
void NoNewLine(TContentPass& pass, const std::string&) { pass.BreakAtEnd = false; }

// Replaces the line while ScanLine is walking through it. That works because ScanLine reads the
// text and its length anew at each step. CharPos counts from 1 and stands on the command's closing
// brace here.
void Template(TContentPass& pass, const std::string& argument)
{
    pass.LineText = ExpandTemplate(pass.LineText, argument, static_cast<int16_t>(pass.CharPos));
}

// CurX is not moved, so the new indent shows from the next wrap or line on. Unlike LineHeight, an
// unreadable number falls back to the box's margin.
void LeftMargin(TContentPass& pass, const std::string& argument)
{
    const std::string number = WithoutSpaces(argument);
    if (UpperStr(number) == "NORMAL") {
        pass.Box.FIndent = pass.Box.Zoomed16(pass.Box.LeftMargin());
        return;
    }
    try {
        pass.Box.FIndent = pass.Box.Zoomed16(static_cast<int16_t>(ReadNumber(number)));
    } catch (const EConvertError&) {
        pass.Box.FIndent = pass.Box.Zoomed16(pass.Box.LeftMargin());
    }
}

// Compared in this order; the first equal name runs.
constexpr TCommand Commands[] = {
    {"FONTCOLOR", FontColor},
    {"FONTNAME", FontName},
    {"FONTSIZE", FontSize},
    {"FONTSTYLE", FontStyle},
    {"LINEHEIGHT", LineHeight},
    {"TAB", Tab},
    {"NONEWLINE", NoNewLine},
    {"ENTRYPOINT", EntryPointCommand},
    {"DRAWLINE", DrawLineCommand},
    {"STARTBOX", StartBoxCommand},
    {"STOPBOX", StopBoxCommand},
    {"SOUND", SoundCommand},
    {"HIDDEN", HiddenCommand},
    {"PICTURE", PictureCommand},
    {"STARTTABLE", StartTableCommand},
    {"STOPTABLE", StopTableCommand},
    {"TEMPLATE", Template},
    {"LEFTMARGIN", LeftMargin},
};
}  // namespace

// Expects the text between the braces in CommandText and leaves only the argument there. An
// unknown name is ignored without a message.
void TContentPass::RunCommand()
{
    const std::string name = UpperStr(StripSpaces(NthItem(CommandText, 3, 1), 1));
    const std::string argument = NthItem(CommandText, 3, 2);
    CommandText = argument;
    for (const TCommand& command : Commands)
        if (command.Name == name) {
            command.Run(*this, argument);
            return;
        }
}

}  // namespace scrivet
