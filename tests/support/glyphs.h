#pragma once
// The project's own glyph bitmaps, by their file names.
#include <string>

inline std::string GlyphsDir() { return SCRIVET_GLYPHS_DIR; }
inline std::string GlyphPath(const std::string& name) { return GlyphsDir() + "/" + name; }
