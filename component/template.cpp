#include "component/template.h"

#include "component/content_pass.h"
#include "component/settings.h"
#include "component/textutil.h"

std::string ExpandTemplate(const std::string& Line, const std::string& Name, int16_t Pos)
{
    if (Pos < 1 || static_cast<std::size_t>(Pos) > Line.size()) return CutShortString(Line);
    const std::string markup = ReadSetting(Name, "markup", SettingsFileName());
    // Line "ab*cd" with Pos 3 and markup "x" gives "ab}xcd".
    const auto at = static_cast<std::size_t>(Pos - 1);
    return CutShortString(Line.substr(0, at) + '}' + markup + Line.substr(at + 1));
}
