/*
 * Holds the caption alignment and bevel of a container, passing both to the native side once it
 * exists.
 */
#include <scrivet/platform/controls/panel.h>

#include <algorithm>

namespace scrivet {

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

std::unique_ptr<TWindowPeer> TPanel::CreatePeer()
{
    auto peer = CreatePanelPeer(*this);
    panelPeer_ = peer.get();
    return peer;
}

void TPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    if (panelPeer_) panelPeer_->SetLook(alignment_, bevelOuter_);
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    if (bevel == bevelOuter_) return;
    bevelOuter_ = bevel;
    if (panelPeer_) panelPeer_->SetLook(alignment_, bevelOuter_);
    // Gaining or losing the bevel moves AlignRect by a pixel a side, so aligned children are
    // placed again.
    AlignControls();
}

TRect TPanel::AlignRect() const
{
    const int bevel = bevelOuter_ == bvNone ? 0 : 1;
    // A bevelled panel of width 1 gives left 1 and right 1, empty rather than inverted.
    return {bevel, bevel, std::max(bevel, Width() - bevel), std::max(bevel, Height() - bevel)};
}

}  // namespace scrivet
