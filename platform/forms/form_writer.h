#pragma once
// Writes components as form descriptions.
#include <string>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/forms/form_description.h>

namespace scrivet {

class TComponent;

// Describes root and every component it owns, nested as the controls are
// nested. A property is left out when it equals its stored default or is not
// stored at all; an event is written when a published method is bound to it (a
// handler set in code has no name to write). Throws Exception for a component
// whose class is not registered.
SCRIVET_API TDescObject DescribeComponent(const TComponent& root);
SCRIVET_API std::string WriteComponent(const TComponent& root);

}  // namespace scrivet
