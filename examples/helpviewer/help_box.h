#pragma once
// The viewer's page box: the pointing hand only over links, word to the viewer
// when the pointer comes onto a link or leaves it, and when the reader's keys
// or wheel changed the zoom.
#include <functional>

#include <scrivet/component/scrivet.h>

class THelpBox : public scrivet::TScrivet {
public:
    using TScrivet::TScrivet;

    void SetOnZoomed(std::function<void()> handler) { onZoomed_ = std::move(handler); }
    // The link under the pointer, or none once it left the last one.
    void SetOnHoverLink(std::function<void(const scrivet::TWordLink*)> handler) { onHoverLink_ = std::move(handler); }
    // A new page: the link the pointer was over is gone.
    void ForgetHover();

    bool WheelMessage(int notches, scrivet::TShiftState shift) override;
    void KeyDown(uint16_t& Key, scrivet::TShiftState Shift) override;
    void MouseMessage(scrivet::TMouseMessage message, scrivet::TMouseButton button, scrivet::TShiftState shift, int x,
                      int y) override;

protected:
    scrivet::TCursor CursorOver(const scrivet::TControl* child) const override;

private:
    void TellIfZoomed(int before) const;

    std::function<void()> onZoomed_;
    std::function<void(const scrivet::TWordLink*)> onHoverLink_;
    const scrivet::TControl* hovered_ = nullptr;
};
