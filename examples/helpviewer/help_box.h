#pragma once
// The viewer's page box: the pointing hand only over words that name a page,
// and word to the viewer when the reader's keys or wheel changed the zoom.
#include <functional>

#include <scrivet/component/scrivet.h>

class THelpBox : public scrivet::TScrivet {
public:
    using TScrivet::TScrivet;

    void SetOnZoomed(std::function<void()> handler) { onZoomed_ = std::move(handler); }

    bool WheelMessage(int notches, scrivet::TShiftState shift) override;
    void KeyDown(uint16_t& Key, scrivet::TShiftState Shift) override;

protected:
    scrivet::TCursor CursorOver(const scrivet::TControl* child) const override;

private:
    void TellIfZoomed(int before) const;

    std::function<void()> onZoomed_;
};
