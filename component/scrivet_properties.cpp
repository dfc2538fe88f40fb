#include <scrivet/component/scrivet_properties.h>

#include <limits>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/forms/properties.h>

namespace scrivet {

namespace {
TClassInfo ScrivetClass()
{
    // LineHeight and ClickEnable are stored against 15 and False although a new
    // box has 16 and True: a box saved with 15 or False comes back with 16 or True.
    return TClassBuilder<TScrivet>("TScrivet", ClassOf<TScrollBox>())
        .Integer("LeftMargin", &TScrivet::LeftMargin, &TScrivet::SetLeftMargin, 10)
        .Integer("TopMargin", &TScrivet::TopMargin, &TScrivet::SetTopMargin, 5)
        .Integer("LineHeight", &TScrivet::LineHeight, &TScrivet::SetLineHeight, 15)
        .Event("OnWordClick", &TScrivet::OnWordClick, &TScrivet::SetOnWordClick)
        .Event("OnIconClick", &TScrivet::OnIconClick, &TScrivet::SetOnIconClick)
        .Event("FullBMPPathPrompt", &TScrivet::FullBMPPathPrompt, &TScrivet::SetFullBMPPathPrompt)
        .Color("SelColor", &TScrivet::SelColor, &TScrivet::SetSelColor, TColor{0x00FFFFFF})
        .Color("NonSelColor", &TScrivet::NonSelColor, &TScrivet::SetNonSelColor, clBtnFace)
        .Boolean("SelectEnable", &TScrivet::SelectEnable, &TScrivet::SetSelectEnable, true)
        .Boolean("ClickEnable", &TScrivet::ClickEnable, &TScrivet::SetClickEnable, false)
        .Boolean("ShowEntryPoints", &TScrivet::ShowEntryPoints, &TScrivet::SetShowEntryPoints, false)
        .Integer("Zoom", &TScrivet::Zoom, &TScrivet::SetZoom, 100)
        .Boolean("CaretBrowsing", &TScrivet::CaretBrowsing, &TScrivet::SetCaretBrowsing, false)
        .Integer("LineLimit", &TScrivet::LineLimit, &TScrivet::SetLineLimit, TScrivet::DefaultLineLimit)
        .Within(0, std::numeric_limits<int>::max())
        .Enumeration("BiDiMode", &TScrivet::BiDiMode, &TScrivet::SetBiDiMode, {"bdLeftToRight", "bdRightToLeft"},
                     bdLeftToRight)
        .Event("OnLineCut", &TScrivet::OnLineCut, &TScrivet::SetOnLineCut)
        // A box is read with the keyboard, so it is a tab stop unless told otherwise.
        .StoredDefault("TabStop", true)
        .Build();
}

// Both are always written: their stored descriptions have no default.
TClassInfo EntryPointClass()
{
    return TClassBuilder<TSIEntryPoint>("TSIEntryPoint", ClassOf<TLabel>())
        .Integer("EntryNumber", &TSIEntryPoint::EntryNumber, &TSIEntryPoint::SetEntryNumber)
        .Build();
}

// Selected is read before SelColor and SelectEnable, when its setter may not
// take it yet; it reads back all the same, since a label is selected exactly
// when its stored Color and Transparent say so against its SelColor.
TClassInfo WordLabelClass()
{
    return TClassBuilder<TSILabel>("TSILabel", ClassOf<TLabel>())
        .Boolean("Selected", &TSILabel::Selected, &TSILabel::SetSelected, false)
        .Color("SelColor", &TSILabel::SelColor, &TSILabel::SetSelColor, TColor{0x00FFFFFF})
        .Color("NonSelColor", &TSILabel::NonSelColor, &TSILabel::SetNonSelColor, clBtnFace)
        .Boolean("SelectEnable", &TSILabel::SelectEnable, &TSILabel::SetSelectEnable, false)
        .Build();
}

TClassInfo IconClass()
{
    return TClassBuilder<TSIIcon>("TSIIcon", ClassOf<TSpeedButton>())
        .Enumeration("Kind", &TSIIcon::Kind, &TSIIcon::SetKind, {"Icon_Sound", "Icon_Hidden"})
        .String("FileName", &TSIIcon::FileName, &TSIIcon::SetFileName)
        .Build();
}
}  // namespace

void RegisterScrivetClass()
{
    static const bool registered = [] {
        RegisterClass(ScrivetClass());
        RegisterClass(EntryPointClass());
        RegisterClass(WordLabelClass());
        RegisterClass(IconClass());
        return true;
    }();
    (void)registered;
}

}  // namespace scrivet
