#pragma once
// The entry point marker: a numbered place in the text, shown at the left edge
// of its line. Clicking it scrolls the box to the marker with the next number.
#include <cstdint>
#include <string_view>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/label.h>

namespace scrivet {

class TScrivet;

class SCRIVET_API TSIEntryPoint : public TLabel {
public:
    explicit TSIEntryPoint(TComponent* owner);
    TSIEntryPoint(TComponent* owner, TListedOnJoin listed);
    // A marker of the box's page in one step, as InitEntryPoint leaves it but
    // for its font (the box's in black, zoomed as the page is): owned by the
    // box and joining it at left, top.
    TSIEntryPoint(TScrivet& box, int16_t number, const TFont& font, bool visible, int left, int top);
    const char* ClassName() const override { return "TSIEntryPoint"; }

    void InitEntryPoint(TWinControl* AParent, int16_t ANumber, bool AVisible);

    int16_t EntryNumber() const { return entryNumber_; }
    // A number of 0 or less is ignored.
    void SetEntryNumber(int16_t value);

    void Click() override;
    TAccessibleInfo AccessibleInfo() const override;

private:
    TSIEntryPoint(TScrivet& box, int16_t number, const TFont& font, bool visible, int left, int top,
                  std::string_view caption);

    int16_t entryNumber_ = 0;
};

}  // namespace scrivet
