#pragma once
// Makes TScrivet and the items of its page known to form descriptions, with
// their published properties and stored defaults. A program calls it before it
// reads a form that holds a box; calling it again does nothing.
#include <scrivet/platform/base/export.h>

namespace scrivet {

SCRIVET_API void RegisterScrivetClass();

}  // namespace scrivet
