#include <scrivet/component/item_commands.h>

#include <scrivet/component/content_pass.h>
#include <scrivet/component/rules.h>
#include <scrivet/component/scrivet.h>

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
    ++pass.HiddenCount;
    pass.CurX += pass.Box.PlaceHiddenText(argument, pass.CurX, pass.CurY, pass.HiddenCount, pass.TextCanvas->Font());
}

}  // namespace scrivet
