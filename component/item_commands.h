#pragma once
// The markup commands that place entry points, icons, hidden text, rules and
// frames; RunCommand finds them in its table.
#include <string>

namespace scrivet {

class TContentPass;

void EntryPointCommand(TContentPass& pass, const std::string& argument);
void DrawLineCommand(TContentPass& pass, const std::string& argument);
void StartBoxCommand(TContentPass& pass, const std::string& argument);
void StopBoxCommand(TContentPass& pass, const std::string& argument);
void SoundCommand(TContentPass& pass, const std::string& argument);
void HiddenCommand(TContentPass& pass, const std::string& argument);

}  // namespace scrivet
