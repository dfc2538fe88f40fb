#pragma once
// The layout box: a scroll box that builds a page of word labels and other items
// from lines of brace markup.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/storage/stringlist.h>

namespace scrivet {

enum TSIIconType : uint8_t { Icon_Sound, Icon_Hidden };

using TWordClickEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y, const std::string& TheWord)>;
using TIconClickEvent = std::function<void(TComponent* Sender, TSIIconType Kind, const std::string& FileName)>;
// The handler may replace FileName with a name of up to 255 characters.
using TFullBMPPathEvent = std::function<void(TComponent* Sender, std::string& FileName)>;

class TScrivet : public TScrollBox {
public:
    explicit TScrivet(TComponent* owner);
    ~TScrivet() override;
    const char* ClassName() const override { return "TScrivet"; }

    TStringList& Lines() { return *lines_; }
    const TStringList& Lines() const { return *lines_; }

    // Builds the page afresh from Lines.
    void SetContents();
    // Frees every child control of the box.
    void ClearContents();

    // The selected words of the page in the order they stand in the text, each
    // as OnWordClick reports it (underscores shown as spaces, outer spaces gone).
    std::vector<std::string> SelectedWords() const;
    // Deselects every selected word of the page.
    void ClearSelection();

    // Brings the entry point marker with that number into view.
    void ScrollToEntryPoint(int16_t Number);
    // Shows or hides the hidden text of a group, given its number as text; a
    // text that is no positive number names no group.
    void ToggleHiddenGroup(const std::string& Group);

    // The placements the content pass makes on the box (each returns the width
    // it takes in the line, where it takes one).
    void PlaceEntryPoint(int Left, int Top, int16_t Number, bool Visible);
    int PlaceSoundIcon(const std::string& FileName, int Left, int Top);
    int PlaceHiddenText(const std::string& Text, int Left, int Top, int16_t Group, const TFont& Font);

    // The width of the text column for frames: Width less twice FIndent less 10.
    int MaxWidth() const { return Width() - 2 * FIndent - 10; }

    int16_t LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(int16_t value);
    int16_t TopMargin() const { return topMargin_; }
    void SetTopMargin(int16_t value);
    int16_t LineHeight() const { return lineHeight_; }
    void SetLineHeight(int16_t value);
    TColor SelColor() const { return selColor_; }
    void SetSelColor(TColor value) { selColor_ = value; }
    TColor NonSelColor() const { return nonSelColor_; }
    void SetNonSelColor(TColor value) { nonSelColor_ = value; }
    bool SelectEnable() const { return selectEnable_; }
    void SetSelectEnable(bool value);
    bool ClickEnable() const { return clickEnable_; }
    void SetClickEnable(bool value) { clickEnable_ = value; }
    bool ShowEntryPoints() const { return showEntryPoints_; }
    void SetShowEntryPoints(bool value) { showEntryPoints_ = value; }

    const TWordClickEvent& OnWordClick() const { return onWordClick_; }
    void SetOnWordClick(TWordClickEvent handler) { onWordClick_ = std::move(handler); }
    const TIconClickEvent& OnIconClick() const { return onIconClick_; }
    void SetOnIconClick(TIconClickEvent handler) { onIconClick_ = std::move(handler); }
    const TFullBMPPathEvent& FullBMPPathPrompt() const { return fullBMPPathPrompt_; }
    void SetFullBMPPathPrompt(TFullBMPPathEvent handler) { fullBMPPathPrompt_ = std::move(handler); }

    // The left indentation in force during a content pass.
    int16_t FIndent = 0;

    // The entry marker, icon or table the keyboard cursor is on, or none. Tab
    // and Shift+Tab step it through them in text order; Return and Space act
    // on it as a left click does.
    TControl* FocusedItem() const;

    // A press anywhere on the box gives it the focus.
    void MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y) override;
    // Scrolling keys while the box has the focus.
    void KeyDown(uint16_t& Key, TShiftState Shift) override;

protected:
    // The pointing hand over what a click acts on, the arrow elsewhere.
    TCursor CursorOver(const TControl* child) const override;
    void ChildEntered(TWinControl& child) override;
    void DoEnter() override;
    void DoExit() override;
    // The keyboard cursor's frame.
    void PaintOverControls(TPaintCanvas& canvas, const TRect& clientRect) override;

private:
    bool StepFocusedItem(bool forward);
    bool ClickFocusedItem();

    std::unique_ptr<TStringList> lines_;
    int16_t leftMargin_ = 0;
    int16_t topMargin_ = 0;
    int16_t lineHeight_ = 0;
    TColor selColor_ = 0;
    TColor nonSelColor_ = 0;
    bool selectEnable_ = false;
    bool clickEnable_ = false;
    bool showEntryPoints_ = false;
    TWordClickEvent onWordClick_;
    TIconClickEvent onIconClick_;
    TFullBMPPathEvent fullBMPPathPrompt_;
    // The child index of the keyboard cursor's item; -1 for none.
    int focusedItem_ = -1;
};

}  // namespace scrivet
