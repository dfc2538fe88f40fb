#pragma once
// The panel: a window control that holds other controls and shows its caption,
// inside an optional bevel. Aligned to an edge of a form, it makes a tool bar
// or a status line.
#include <memory>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };

class TPanelPeer;

class SCRIVET_API TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    const char* ClassName() const override { return "TPanel"; }

    // Where the caption stands across the panel; it is always centred down it.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);

    // Aligned children stay inside the bevel.
    TRect AlignRect() const override;

    // What the panel is to a screen reader: by default a label of its caption;
    // a tool bar, a status bar or a pane (with the AccessibleName) holds the
    // controls on it, and a status bar's label tells each new caption.
    TAccessibleRole AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(TAccessibleRole role) { accessibleRole_ = role; }
    TAccessibleInfo AccessibleInfo() const override { return {.role = accessibleRole_, .name = AccessibleName()}; }

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    TPanelPeer* panelPeer_ = nullptr;
    TAlignment alignment_ = taCenter;
    TPanelBevel bevelOuter_ = bvRaised;
    TAccessibleRole accessibleRole_ = TAccessibleRole::None;
};

// The panel's native side: how the caption and the bevel look.
class SCRIVET_API TPanelPeer : public TWindowPeer {
public:
    virtual void SetLook(TAlignment alignment, TPanelBevel bevel) = 0;
};

SCRIVET_API std::unique_ptr<TPanelPeer> CreatePanelPeer(TPanel& panel);

}  // namespace scrivet
