#pragma once
// The markup commands that place the page's items (entry points, icons, hidden
// text, rules, frames, pictures and tables); RunCommand finds them in its table.
#include <string>

namespace scrivet {

class TContentPass;

void EntryPointCommand(TContentPass& pass, const std::string& argument);
void DrawLineCommand(TContentPass& pass, const std::string& argument);
void StartBoxCommand(TContentPass& pass, const std::string& argument);
void StopBoxCommand(TContentPass& pass, const std::string& argument);
void SoundCommand(TContentPass& pass, const std::string& argument);
void HiddenCommand(TContentPass& pass, const std::string& argument);
// PICTURE: the argument, as written, is the file name.
void PictureCommand(TContentPass& pass, const std::string& argument);
// STARTTABLE opens a table ("columns|options"); STOPTABLE places the open one
// and closes it.
void StartTableCommand(TContentPass& pass, const std::string& argument);
void StopTableCommand(TContentPass& pass, const std::string& argument);

}  // namespace scrivet
