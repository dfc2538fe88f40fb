#pragma once
// The sixteen colour names of the markup and the settings file.
#include <string_view>

#include <scrivet/platform/base/types.h>

namespace scrivet {

// Looks up an upper-case name; false when it is none of the sixteen.
bool LookupColorName(std::string_view upperName, TColor& color);

// The colour named by Name in any case; any other text, the empty one included,
// is black. Name is neither trimmed nor freed of spaces.
TColor ColorFromName(std::string_view Name);

}  // namespace scrivet
