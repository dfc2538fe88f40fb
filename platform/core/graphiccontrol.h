#pragma once
// Windowless controls: painted by their parent, which also routes their mouse
// input to them.
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/control.h>

namespace scrivet {

class SCRIVET_API TGraphicControl : public TControl {
public:
    using TControl::TControl;
    const char* ClassName() const override { return "TGraphicControl"; }
};

}  // namespace scrivet
