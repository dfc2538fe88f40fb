/*
 * Reads a named piece of markup and splices it into a line in place of one character; the capped
 * form is the uncapped one with its result cut.
 */
#include <scrivet/component/markup/template.h>

#include <scrivet/component/markup/content_pass.h>
#include <scrivet/component/settings.h>
#include <scrivet/component/textutil.h>

namespace scrivet {

std::string ExpandTemplate(const std::string& Line, const std::string& Name, int16_t Pos)
{
    return CutShortString(SpliceTemplate(Line, Name, Pos));
}

std::string SpliceTemplate(const std::string& Line, const std::string& Name, int Pos)
{
    // Values below 1 are turned away before the cast, where a negative one would become huge.
    if (Pos < 1 || static_cast<std::size_t>(Pos) > Line.size()) return Line;
    const std::string markup = ReadSetting(Name, "markup", SettingsFileName());
    const auto at = static_cast<std::size_t>(Pos - 1);
    // Pos 2 of "a^b" with markup "x" gives "a}xb".
    return Line.substr(0, at) + '}' + markup + Line.substr(at + 1);
}

}  // namespace scrivet
