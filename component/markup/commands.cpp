#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <scrivet/component/items/picture.h>
#include <scrivet/component/items/table.h>
#include <scrivet/component/markup/colornames.h>
#include <scrivet/component/markup/content_pass.h>
#include <scrivet/component/markup/font_steps.h>
#include <scrivet/component/markup/item_commands.h>
#include <scrivet/component/markup/template.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/dialogs.h>

namespace scrivet {

namespace {
using TCommandHandler = void (*)(TContentPass& pass, const std::string& argument);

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
    TFont font = pass.TextCanvas->Font();
    change(font);
    pass.TextCanvas->SetFont(font);
}

const TFont& DefaultFont(const TContentPass& pass) { return pass.DefaultCanvas->Font(); }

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

// Colour and style change the same few ways on line after line: a change made
// before from the same font gives the font it gave then.
template <TFontStep Step, TCommandHandler Change>
void RememberedFontStep(TContentPass& pass, const std::string& argument)
{
    if (const TFont* known = pass.FontSteps.Find(Step, pass.TextCanvas->Font(), argument)) {
        pass.TextCanvas->SetFont(*known);
        return;
    }
    const TFont before = pass.TextCanvas->Font();
    Change(pass, argument);
    pass.TextCanvas->SetFont(pass.FontSteps.Remember(Step, before, argument, pass.TextCanvas->Font()));
}

void LineHeight(TContentPass& pass, const std::string& argument)
{
    const std::string number = WithoutSpaces(argument);
    if (UpperStr(number) == "NORMAL") {
        pass.CurLineHeight = pass.Box.Zoomed16(pass.Box.LineHeight());
        return;
    }
    try {
        pass.CurLineHeight = pass.Box.Zoomed16(static_cast<int16_t>(ReadNumber(number)));
    } catch (const EConvertError&) {
    }
}

void Tab(TContentPass& pass, const std::string&)
{
    // Character code 11, measured like any word.
    pass.CurX += 5 * pass.TextCanvas->TextWidth("\v");
}

void NoNewLine(TContentPass& pass, const std::string&) { pass.BreakAtEnd = false; }

void Template(TContentPass& pass, const std::string& argument)
{
    pass.LineText = SpliceTemplate(pass.LineText, argument, pass.CharPos);
    pass.KeepWithin(pass.TemplateLimit());
}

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
    {"FONTCOLOR", RememberedFontStep<TFontStep::Color, FontColor>},
    {"FONTNAME", FontName},
    {"FONTSIZE", FontSize},
    {"FONTSTYLE", RememberedFontStep<TFontStep::Style, FontStyle>},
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

// A text's first eight bytes, and its last eight (none when it is shorter, as
// the first then hold it whole), as numbers to compare.
uint64_t HeadBytes(const char* text, std::size_t size)
{
    uint64_t bytes = 0;
    if (size >= 8)
        std::memcpy(&bytes, text, 8);
    else
        for (std::size_t i = 0; i < size; ++i) bytes |= uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    return bytes;
}

uint64_t TailBytes(const char* text, std::size_t size)
{
    uint64_t bytes = 0;
    if (size > 8) std::memcpy(&bytes, text + size - 8, 8);
    return bytes;
}

constexpr std::size_t LongestName = [] {
    std::size_t longest = 0;
    for (const TCommand& command : Commands) longest = std::max(longest, command.Name.size());
    return longest;
}();
}  // namespace

// Inline in RunCommand, its one caller.
[[gnu::always_inline]] inline const TContentPass::TReadCommand& TContentPass::ReadCommand()
{
    const std::size_t size = CommandText.size();
    const char* const text = CommandText.data();
    const uint64_t head = HeadBytes(text, size);
    const uint64_t tail = TailBytes(text, size);
    // Looked for from the place its bytes give, on to the first entry not yet
    // used: entries only ever come into use, so a text read before lies
    // between the two, unless every entry was in use when it was read.
    constexpr std::size_t mask = ReadCommandsKept - 1;
    // The last eight bytes tell a page's commands apart best (their names
    // share their starts); a text of eight bytes or less is all in the first.
    std::size_t at = static_cast<std::size_t>(((size > 8 ? tail : head) * 0x9E3779B97F4A7C15u) >> 58);
    TReadCommand* read = nullptr;
    for (std::size_t looked = 0; looked < ReadCommandsKept; ++looked, ++at) {
        TReadCommand& known = readCommands_[at & mask];
        if (!known.used) {
            read = &known;
            break;
        }
        if (known.head == head && known.tail == tail && known.text.size() == size &&
            (size <= 16 || std::memcmp(known.text.data() + 8, text + 8, size - 16) == 0))
            return known;
    }
    // With every entry in use, each in turn is read afresh.
    if (!read) {
        read = &readCommands_[nextRead_];
        nextRead_ = (nextRead_ + 1) & mask;
    }
    read->used = true;
    read->text = CommandText;
    read->head = head;
    read->tail = tail;
    read->argument.assign(NthPartView(CommandText, 2));
    read->command = -1;
    // The name is the first "="-part without its spaces, upper-cased (only a to z
    // change); one longer than every command's names none.
    std::array<char, LongestName> name;
    std::size_t length = 0;
    for (const char c : NthPartView(CommandText, 1)) {
        if (c == ' ') continue;
        if (length == name.size()) return *read;
        name[length++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::string_view upperName(name.data(), length);
    for (std::size_t i = 0; i < std::size(Commands); ++i)
        if (Commands[i].Name == upperName) {
            read->command = static_cast<int>(i);
            break;
        }
    return *read;
}

void TContentPass::RunCommand()
{
    const TReadCommand& read = ReadCommand();
    // From here CommandText holds the argument, which the command reads there:
    // a command that read further commands could replace the remembered one.
    CommandText.clear();
    CommandText.append(read.argument);
    if (read.command >= 0) Commands[read.command].Run(*this, CommandText);
}

}  // namespace scrivet
