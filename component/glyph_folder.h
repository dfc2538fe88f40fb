#pragma once
// Where the package installed the icons' glyph files "sound" and "hidden", for
// a host's FullBMPPathPrompt: icons look their glyphs up in the current folder
// unless the hook names another file.
#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// The glyph folder of the installed package (share/scrivet under the prefix
// the library was configured for), as an absolute path without a trailing
// slash.
SCRIVET_API std::string InstalledGlyphFolder();

}  // namespace scrivet
