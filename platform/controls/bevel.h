#pragma once
// The bevel: a windowless outline, box, frame or single line, that looks sunk
// into its parent (a darker upper-left and a lighter lower-right edge) or raised
// out of it. It is decoration only: the mouse goes to what lies beneath it.
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/graphiccontrol.h>

namespace scrivet {

enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle : uint8_t { bsLowered, bsRaised };

class SCRIVET_API TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);
    // A bevel of the default shape and style owned by the window it joins at
    // once at these bounds: listed by that window's child list alone, as a
    // page's word is, and told of it once.
    TBevel(TWinControl& owner, int left, int top, int width, int height);
    const char* ClassName() const override { return "TBevel"; }

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    bool TakesMouseAt(int, int) const override { return false; }
    void Paint(TPaintCanvas& canvas) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

}  // namespace scrivet
