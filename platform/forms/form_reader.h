#pragma once
// Reads form descriptions into components.
#include <string_view>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/forms/form_description.h>

namespace scrivet {

class TComponent;

// Reads a description of root's registered class into root: gives root its name
// and properties, creates each component by its class name with root as owner
// (and the enclosing object as parent), sets their properties, binds events to
// root's published methods by name and fills root's published fields.
// The whole description is checked before anything is created. A failure throws
// EReadError naming the line and frees every component the read created; root
// itself may then have taken some of its own properties, so a caller that made
// root for the read frees it too, as CreateForm does.
SCRIVET_API void ReadComponent(std::string_view text, TComponent& root);

// Reads the description registered with root's class; a class without one
// reads nothing.
SCRIVET_API void ReadFormDescription(TComponent& root);

}  // namespace scrivet
