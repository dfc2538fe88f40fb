#pragma once
// The word label: one word of the page. A click toggles its selection when the
// box allows it, and presses reach the host through the box's OnWordClick. A
// label with a positive Tag holds hidden text and hides itself when pressed.
#include <string>
#include <string_view>

#include <scrivet/component/items/selection_colors.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class TScrivet;

class SCRIVET_API TSILabel : public TLabel {
public:
    explicit TSILabel(TComponent* owner);
    TSILabel(TComponent* owner, TListedOnJoin listed);
    // A word of the box's page in one step: owned by the box, with the word as
    // InitWordLabel shows it, the box's colours and selection flag, and a copy
    // of font; it joins the box with ShowOnPage once its place is known.
    TSILabel(TScrivet& box, std::string_view word, const TFont& font);
    // The same for a word that is its own caption (no underscore, no ampersand),
    // which the caller measured: TextWidth of the word in font.
    enum TAsIs { AsIs };
    TSILabel(TScrivet& box, std::string_view word, const TFont& font, TAsIs, int width);
    // The same with font's TextHeight, which a caller making many words in one
    // font asks once.
    TSILabel(TScrivet& box, std::string_view word, const TFont& font, TAsIs, int width, int height);
    // What the words of a run share (the content pass asks it once a run, not
    // once a word): their font and its TextHeight, and the box's selection
    // flag and colours, with the colours' place.
    struct TRunLook {
        const TFont* font = nullptr;
        int height = 0;
        bool selectEnable = false;
        TSelectionColors colors;
        uint16_t colorsPlace = 0;
    };
    static TRunLook RunLook(const TScrivet& box, const TFont& font, int height);
    // The AsIs constructor for a word of such a run, inline on the pass's way.
    [[gnu::always_inline]] TSILabel(TWinControl& box, std::string_view word, const TRunLook& look, int width)
        : TLabel(&box, *look.font, word, true, TLabel::NoAccelChar, width, look.height, crHandPoint),
          selectEnable_(look.selectEnable), colorsPlace_(look.colorsPlace)
    {
        if (colorsPlace_ == SelectionColorTable::Apart) [[unlikely]]
            KeepColorsApart(look.colors);
    }
    // Once, into the box the label was made for, before anything else is set
    // on it but its tag, its selection flag and its run's flags.
    void ShowOnPage(TWinControl& box, int left, int top) { JoinOwnerAt(box, left, top); }
    // Inline: a page frees one label per word (see DestroyControlsMostlyOf).
    ~TSILabel() override
    {
        if (colorsPlace_ == SelectionColorTable::Apart) [[unlikely]]
            ForgetColorsApart();
    }
    // Whether the destructors would do nothing but give up the label's font, so
    // its box may free it without them (see DestroyControlsMostlyOf).
    bool EndsWithItsFont() const
    {
        return colorsPlace_ != SelectionColorTable::Apart && TControl::EndsWithItsFont();
    }
    const char* ClassName() const override { return "TSILabel"; }

    void InitWordLabel(TWinControl* AParent, const std::string& AText, TColor ASelColor, TColor ANonSelColor,
                       bool ASelectEnable);

    bool Selected() const;
    void SetSelected(bool value);
    TColor SelColor() const { return Colors().selected; }
    void SetSelColor(TColor value) { SetColors({value, NonSelColor()}); }
    TColor NonSelColor() const { return Colors().unselected; }
    void SetNonSelColor(TColor value) { SetColors({SelColor(), value}); }
    bool SelectEnable() const { return selectEnable_; }
    void SetSelectEnable(bool value) { selectEnable_ = value; }

    // A piece of a run written without spaces that the line broke inside: it
    // is copied and read on from the piece before it, without a space.
    bool ContinuesRun() const { return continuesRun_; }
    void SetContinuesRun(bool value) { continuesRun_ = value; }
    // The piece ends at a soft hyphen where the line breaks, and shows a hyphen
    // there (its width holds it).
    bool HyphenAtEnd() const { return hyphenAtEnd_; }
    void SetHyphenAtEnd(bool value) { hyphenAtEnd_ = value; }
    void Paint(TPaintCanvas& canvas) override;

    void Click() override;
    bool AccessibleSelected() const override { return Selected(); }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

protected:
    // A word's colour is one of its pair, told by a flag: it keeps no colour
    // of its own.
    TColor OwnColor() const override;
    bool HoldColor(TColor color) override;

private:
    TSelectionColors Colors() const;
    void SetColors(TSelectionColors colors);
    void ForgetColorsApart();
    void KeepColorsApart(TSelectionColors colors);

    // Both fill what the label leaves free: a page holds one label per word.
    bool selectEnable_ : 1 = false;
    bool continuesRun_ : 1 = false;
    bool hyphenAtEnd_ : 1 = false;
    // Its colour is the selected one of its pair, not the other.
    bool showsSelectedColor_ : 1 = false;
    // In the table of pairs in use, or Apart: in a table of labels.
    uint16_t colorsPlace_ = 0;
};

}  // namespace scrivet
