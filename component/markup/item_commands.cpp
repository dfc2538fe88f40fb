/*
 * Each handler acts on the pass's shared position: items within the text move CurX on, while
 * pictures, frames and tables move CurY down. Frames and tables take two commands, the first
 * storing the top in the pass and the second placing the item from there.
 */
#include <scrivet/component/markup/item_commands.h>

#include <memory>

#include <scrivet/component/items/picture.h>
#include <scrivet/component/items/rules.h>
#include <scrivet/component/items/table.h>
#include <scrivet/component/markup/content_pass.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

// A marker takes no room: it stands at x 1 of the line, left of the text.
void EntryPointCommand(TContentPass& pass, const std::string&)
{
    ++pass.EntryCount;
    pass.Box.PlaceEntryPoint(pass.Box.Zoomed(1), pass.CurY, pass.EntryCount, pass.Box.ShowEntryPoints());
}

// A rule over the top of the current line; the position stays.
void DrawLineCommand(TContentPass& pass, const std::string&)
{
    PlaceRule(pass.Box.FIndent, pass.Box.MaxWidth(), pass.CurY, pass.Box);
}

// While BoxTop is nonzero, PrepareLine puts two spaces before each line.
void StartBoxCommand(TContentPass& pass, const std::string&) { pass.BoxTop = pass.CurY; }

// The frame ends at the bottom of the current line, where the text goes on.
void StopBoxCommand(TContentPass& pass, const std::string&)
{
    pass.CurY = AdvanceCoordinate(pass.CurY, pass.CurLineHeight);
    PlaceBox(pass.BoxTop, pass.CurY, pass.Box);
    pass.BoxTop = 0;
}

void SoundCommand(TContentPass& pass, const std::string& argument)
{
    pass.CurX += pass.Box.PlaceSoundIcon(argument, pass.CurX, pass.CurY);
}

void HiddenCommand(TContentPass& pass, const std::string& argument)
{
    // Counted before placing, so the first hidden text gets number 1.
    ++pass.HiddenCount;
    pass.CurX += pass.Box.PlaceHiddenText(argument, pass.CurX, pass.CurY, pass.HiddenCount, pass.TextCanvas->Font());
}

void PictureCommand(TContentPass& pass, const std::string& argument)
{
    const int height = PlacePicture(argument, pass.CurX, pass.CurY, pass.Box);
    pass.CurY = AdvanceCoordinate(pass.CurY, height);
}

void StartTableCommand(TContentPass& pass, const std::string& argument)
{
    pass.TableTop = pass.CurY;
    // A table still open loses its rows here. From the next line on, Run collects lines that don't
    // start with a brace as rows.
    pass.TableRows = std::make_unique<TStringList>();
    pass.InTable = true;
    try {
        pass.TableCols = static_cast<int16_t>(ReadNumber(StripSpaces(NthItem(argument, 2, 1), 1)));
    } catch (const EConvertError&) {
        // A column count that can't be read still leaves the table open.
        pass.TableCols = 0;
    }
    pass.TableOptions = StripSpaces(NthItem(argument, 2, 2), 1);
}

void StopTableCommand(TContentPass& pass, const std::string&)
{
    // EndLine has moved CurY for the row lines too, so the table's height is added to its top: top
    // 100 and height 75 give 175, wherever CurY stood.
    if (pass.InTable && pass.TableRows)
        pass.CurY = AdvanceCoordinate(pass.TableTop, PlaceTable(*pass.TableRows, pass.TableCols, pass.TableTop,
                                                                pass.TextCanvas->Font(), pass.TableOptions,
                                                                *pass.TextCanvas, pass.Box));
    pass.InTable = false;
    pass.TableRows.reset();
}

}  // namespace scrivet
