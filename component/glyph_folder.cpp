/*
 * Gives hosts the glyph folder the build was configured with.
 */
#include <scrivet/component/glyph_folder.h>

namespace scrivet {

// Does not check that the folder exists.
std::string InstalledGlyphFolder() { return SCRIVET_GLYPH_FOLDER; }

}  // namespace scrivet
