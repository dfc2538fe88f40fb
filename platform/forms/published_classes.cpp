// The published properties of the platform's classes that forms hold.
#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/checkbox.h>
#include <scrivet/platform/controls/edit.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/memo.h>
#include <scrivet/platform/controls/panel.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/controls/speedbutton.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/controls/timer.h>
#include <scrivet/platform/forms/properties.h>

namespace scrivet {

namespace {
// Builds one property table per platform class and hands them all to RegisterClass, so that a form
// description can read and set these objects by property name. Each class function starts a
// TClassBuilder, adds its rows and returns what Build gives; RegisterPlatformClasses calls them in
// turn. Rows of the simple kinds take member pointers, while fonts, sets and string lists are
// filled in by hand from Row with lambdas that carry the value in a TPropertyValue. The
// AddFontRows, AddBoundsRows, AddAlignRows and AddTabRows helpers append to the caller's builder,
// so the order of calls is the order of the rows.
TPropertyInfo Row(std::string name, TPropertyKind kind)
{
    // Only the name and the kind are set here. The caller has to fill in get and set before the
    // row goes to Property, and the limits, idents or stored default where the kind needs them.
    TPropertyInfo row;
    row.name = std::move(name);
    row.kind = kind;
    return row;
}

// The cast is not checked, so a row that goes through here may be added only to a class derived
// from TControl. TTimer is registered without such rows.
const TControl& AsControl(const TComponent& c) { return static_cast<const TControl&>(c); }

// Turns a change to one font attribute into a setter for a whole control. The change is made on a
// copy of the control's font, which then goes back through SetFont, so the other attributes
// survive. Rows can therefore be applied one at a time: setting Font.Height keeps a name set
// before it.
template <class F>
std::function<void(TComponent&, const TPropertyValue&)> ChangeFont(F change)
{
    // The change is captured by value because the returned function lives on in the row long after
    // ChangeFont has returned.
    return [change](TComponent& c, const TPropertyValue& v) {
        auto& control = static_cast<TControl&>(c);
        // The copy shares its data with the control's font until a setter changes it. If that
        // setter throws, SetFont is not reached and the control keeps the font it had.
        TFont font = control.Font();
        change(font, v);
        control.SetFont(font);
    };
}

// The font is written whole, and only when it is the control's own.
template <class T>
void AddFontRows(TClassBuilder<T>& b)
{
    // Answers true when the control does not take its parent's font. It captures nothing, so one
    // lambda can serve all four rows below.
    auto ownFont = [](const TComponent& c) { return !AsControl(c).ParentFont(); };
    TPropertyInfo color = Row("Font.Color", TPropertyKind::Color);
    // The row allows the whole range of int, so the cast from int64_t in the setter loses nothing
    // for a value within these limits.
    color.min = INT32_MIN;
    color.max = INT32_MAX;
    color.get = [](const TComponent& c) -> TPropertyValue { return int64_t{AsControl(c).Font().Color()}; };
    color.set =
        ChangeFont([](TFont& f, const TPropertyValue& v) { f.SetColor(static_cast<TColor>(std::get<int64_t>(v))); });
    // The limits here only keep the cast to int exact; the real bound is in TFont::SetHeight. A
    // height of 3000 lies within the row's limits, yet SetHeight throws EFontError because 3000 is
    // past MaxPixelHeight, 2048. Negative values are ordinary: they give a character height,
    // positive ones a cell height.
    TPropertyInfo height = Row("Font.Height", TPropertyKind::Integer);
    height.min = INT32_MIN;
    height.max = INT32_MAX;
    height.get = [](const TComponent& c) -> TPropertyValue { return int64_t{AsControl(c).Font().Height()}; };
    height.set =
        ChangeFont([](TFont& f, const TPropertyValue& v) { f.SetHeight(static_cast<int>(std::get<int64_t>(v))); });
    // SetName throws EFontError for a name longer than 31 bytes or one with a control character. A
    // name that matches no installed face is accepted and kept.
    TPropertyInfo name = Row("Font.Name", TPropertyKind::String);
    name.get = [](const TComponent& c) -> TPropertyValue { return AsControl(c).Font().Name(); };
    name.set = ChangeFont([](TFont& f, const TPropertyValue& v) { f.SetName(std::get<std::string>(v)); });
    // The idents stand in the order of the TFontStyle enumerators, fsBold 0 to fsStrikeOut 3, so a
    // name's place equals its enumerator's value. A style added to the enum needs its name at the
    // same place here.
    TPropertyInfo style = Row("Font.Style", TPropertyKind::Set);
    style.idents = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    style.get = [](const TComponent& c) -> TPropertyValue { return int64_t{AsControl(c).Font().Style().Bits()}; };
    style.set = ChangeFont([](TFont& f, const TPropertyValue& v) {
        f.SetStyle(TFontStyles::FromBits(static_cast<uint32_t>(std::get<int64_t>(v))));
    });
    // The list holds pointers because the elements of a braced list are const and rows held by
    // value could only be copied out. Each row is moved into the builder and is not to be used
    // afterwards. StoredWhen follows each Property, so all four rows carry the condition.
    for (TPropertyInfo* row : {&color, &height, &name, &style}) b.Property(std::move(*row)).StoredWhen(ownFont);
}

// These four rows come first in every class here but TTimer. Left and Top may be negative, while
// Width and Height start at 0. No default is passed for them, unlike for rows such as Tag or
// Visible.
template <class T>
void AddBoundsRows(TClassBuilder<T>& b)
{
    // A description past the bounds a control keeps is refused, not clamped.
    b.Integer("Left", &TControl::Left, &TControl::SetLeft)
        .Within(-MaxCoordinate, MaxCoordinate)
        .Integer("Top", &TControl::Top, &TControl::SetTop)
        .Within(-MaxCoordinate, MaxCoordinate)
        .Integer("Width", &TControl::Width, &TControl::SetWidth)
        .Within(0, MaxCoordinate)
        .Integer("Height", &TControl::Height, &TControl::SetHeight)
        .Within(0, MaxCoordinate);
}

// Where a control sits in its parent: not aligned, kept at the parent's left
// and top edges.
template <class T>
void AddAlignRows(TClassBuilder<T>& b)
{
    // The names come without values, so only a name's place in the list ties it to its enumerator.
    // This holds for every Enumeration row below: sorting or inserting names would change what a
    // description means.
    b.Enumeration("Align", &TControl::Align, &TControl::SetAlign,
                  {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, alNone);
    // Built by hand because the value is a set: it travels as the set's bits in an int64_t, and
    // the setter replaces all the anchors at once.
    TPropertyInfo anchors = Row("Anchors", TPropertyKind::Set);
    anchors.idents = {"akLeft", "akTop", "akRight", "akBottom"};
    anchors.get = [](const TComponent& c) -> TPropertyValue { return int64_t{AsControl(c).Anchors().Bits()}; };
    anchors.set = [](TComponent& c, const TPropertyValue& v) {
        static_cast<TControl&>(c).SetAnchors(TAnchors::FromBits(static_cast<uint32_t>(std::get<int64_t>(v))));
    };
    // The default takes the same form as the getter's answer, the bits as an int64_t, so that the
    // two are alike in type as well as in value.
    anchors.storedDefault = int64_t{TAnchors{akLeft, akTop}.Bits()};
    b.Property(std::move(anchors));
}

// TabStop is stored against the class's own default: memo and button are tab
// stops, a scroll box is not.
template <class T>
void AddTabRows(TClassBuilder<T>& b, bool tabStopByDefault)
{
    // T must derive from TWinControl, whose members these rows use. A tab order means something
    // only among the children of one parent, so the row is not stored for a control that has none.
    b.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).StoredWhen([](const TComponent& c) {
        return AsControl(c).Parent() != nullptr;
    });
    // The scroll box and the panel pass false; the memo, button, edit, check box and string grid
    // pass true. The value should agree with what a newly made T answers, since the default stands
    // for a property that a description leaves out.
    b.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, tabStopByDefault);
    b.String("AccessibleName", &TWinControl::AccessibleName, &TWinControl::SetAccessibleName, std::string());
}

TClassInfo ScrollBoxClass()
{
    // The builder is a named variable because the helpers take it by reference and deduce T from
    // it.
    TClassBuilder<TScrollBox> b("TScrollBox");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.Enumeration("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle, {"bsNone", "bsSingle"},
                  bsSingle)
        .Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    // This flag decides whether the Font rows are stored. With ParentFont true, its default, none
    // of the four is; once it is false, all four are, even those that equal the default font.
    b.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    AddTabRows(b, false);
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

// Returns a copy of the list. std::get throws std::bad_variant_access when the value holds another
// type.
TStringList LinesFrom(const TPropertyValue& v) { return std::get<TStringList>(v); }

// Like the edit and the string grid, the memo has clWindow as its default colour, where the other
// classes with a Color row have clBtnFace.
TClassInfo MemoClass()
{
    TClassBuilder<TMemo> b("TMemo");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.Color("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    // The row's name has two parts, but the lambdas go straight to the memo's Lines and SetLines.
    // Setting it replaces the whole text; lines are not added to those already there.
    TPropertyInfo lines = Row("Lines.Strings", TPropertyKind::StringList);
    lines.get = [](const TComponent& c) -> TPropertyValue { return static_cast<const TMemo&>(c).Lines(); };
    lines.set = [](TComponent& c, const TPropertyValue& v) { static_cast<TMemo&>(c).SetLines(LinesFrom(v)); };
    // An empty list is the default, so a memo without text is at its default like any other
    // property.
    lines.storedDefault = TStringList();
    b.Property(std::move(lines))
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
        .Boolean("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false)
        .Enumeration("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars,
                     {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, ssNone);
    AddTabRows(b, true);
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
        .Boolean("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true);
    return b.Build();
}

TClassInfo ButtonClass()
{
    TClassBuilder<TButton> b("TButton");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.String("Caption", &TControl::Caption, &TControl::SetCaption, std::string())
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    // Event rows take a getter and a setter but no default value.
    b.Event("OnClick", &TButton::OnClick, &TButton::SetOnClick)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    AddTabRows(b, true);
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

// AutoSize is true by default here but false for TImage, so the two rows cannot share one helper
// without a parameter. A label gets no tab rows.
TClassInfo LabelClass()
{
    TClassBuilder<TLabel> b("TLabel");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true)
        .String("Caption", &TControl::Caption, &TControl::SetCaption, std::string())
        .Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    b.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
        .Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true)
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

// The glyph's pixels are not part of a description: a program loads them.
TClassInfo SpeedButtonClass()
{
    TClassBuilder<TSpeedButton> b("TSpeedButton");
    AddBoundsRows(b);
    AddAlignRows(b);
    // Past bounds and alignment these four are the only rows; there are no font rows, and so no
    // ParentFont row either.
    b.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
        .Integer("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1)
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

TClassInfo BevelClass()
{
    TClassBuilder<TBevel> b("TBevel");
    AddBoundsRows(b);
    AddAlignRows(b);
    // Names of both lists begin with bs, but each row has its own list: bsRaised belongs to Style
    // and bsFrame to Shape.
    b.Enumeration("Shape", &TBevel::Shape, &TBevel::SetShape,
                  {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}, bsBox)
        .Enumeration("Style", &TBevel::Style, &TBevel::SetStyle, {"bsLowered", "bsRaised"}, bsLowered)
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

TClassInfo FormClass()
{
    TClassBuilder<TForm> b("TForm");
    // A form gets bounds but no Align, Anchors or tab rows, which place a control within a parent.
    AddBoundsRows(b);
    b.String("Caption", &TControl::Caption, &TControl::SetCaption, std::string())
        .Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    AddFontRows(b);
    b.Event("OnResize", &TWinControl::OnResize, &TWinControl::SetOnResize)
        .Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Integer("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight);
    return b.Build();
}
TClassInfo ImageClass()
{
    // The picture itself is not a property of the description: pages load theirs from files.
    TClassBuilder<TImage> b("TImage");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.Boolean("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
        .Boolean("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

TClassInfo PanelClass()
{
    TClassBuilder<TPanel> b("TPanel");
    AddBoundsRows(b);
    AddAlignRows(b);
    // taCenter stands last, not between the two sides. It is also the default, so a caption set to
    // the left has to be stated in the description.
    b.Enumeration("Alignment", &TPanel::Alignment, &TPanel::SetAlignment,
                  {"taLeftJustify", "taRightJustify", "taCenter"}, taCenter)
        .Enumeration("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, {"bvNone", "bvLowered", "bvRaised"},
                     bvRaised)
        .String("Caption", &TControl::Caption, &TControl::SetCaption, std::string())
        .Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    b.Event("OnResize", &TWinControl::OnResize, &TWinControl::SetOnResize)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    AddTabRows(b, false);
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

TClassInfo EditClass()
{
    TClassBuilder<TEdit> b("TEdit");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.Color("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    b.Event("OnChange", &TEdit::OnChange, &TEdit::SetOnChange)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    AddTabRows(b, true);
    // An edit's content is published as Text through TEdit's own members; it has no Caption row.
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .String("Text", &TEdit::Text, &TEdit::SetText, std::string())
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

TClassInfo CheckBoxClass()
{
    TClassBuilder<TCheckBox> b("TCheckBox");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.String("Caption", &TControl::Caption, &TControl::SetCaption, std::string())
        .Boolean("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
    AddFontRows(b);
    b.Event("OnClick", &TCheckBox::OnClick, &TCheckBox::SetOnClick)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
    AddTabRows(b, true);
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}

TClassInfo TimerClass()
{
    // A timer is not a control, so the shared helpers, whose rows cast to TControl or use its
    // members, do not fit. Enabled is TTimer's own property here, not TControl's. With no helper
    // to call, the builder can stay a temporary that ends with the statement, after Build has
    // returned the table.
    return TClassBuilder<TTimer>("TTimer")
        .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
        .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
        .Event("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer)
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Build();
}

TClassInfo StringGridClass()
{
    TClassBuilder<TStringGrid> b("TStringGrid");
    AddBoundsRows(b);
    AddAlignRows(b);
    b.Enumeration("BorderStyle", &TStringGrid::BorderStyle, &TStringGrid::SetBorderStyle, {"bsNone", "bsSingle"},
                  bsSingle)
        .Color("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .Integer("ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount, 5)
        .Integer("DefaultColWidth", &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth, 64)
        .Integer("DefaultRowHeight", &TStringGrid::DefaultRowHeight, &TStringGrid::SetDefaultRowHeight, 24)
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
        .Color("FixedColor", &TStringGrid::FixedColor, &TStringGrid::SetFixedColor, clBtnFace)
        .Integer("FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols, 1)
        .Integer("FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows, 1);
    AddFontRows(b);
    b.Integer("GridLineWidth", &TStringGrid::GridLineWidth, &TStringGrid::SetGridLineWidth, 1);
    TPropertyInfo options = Row("Options", TPropertyKind::Set);
    // Fifteen names, tied to the options by place, so a new one must go where its enumerator
    // stands. The set fits easily in the 32 bits that FromBits takes.
    options.idents = {"goFixedVertLine", "goFixedHorzLine", "goVertLine",   "goHorzLine",         "goRangeSelect",
                      "goDrawFocusSelected", "goRowSizing", "goColSizing",  "goRowMoving",        "goColMoving",
                      "goEditing",       "goTabs",          "goRowSelect",  "goAlwaysShowEditor", "goThumbTracking"};
    options.get = [](const TComponent& c) -> TPropertyValue {
        return int64_t{static_cast<const TStringGrid&>(c).Options().Bits()};
    };
    // Replaces the whole set: an option missing from the value is switched off, even one that is
    // on by default.
    options.set = [](TComponent& c, const TPropertyValue& v) {
        static_cast<TStringGrid&>(c).SetOptions(TGridOptions::FromBits(static_cast<uint32_t>(std::get<int64_t>(v))));
    };
    // The default is the first five names of the list above, turned into bits the same way as in
    // the getter.
    options.storedDefault = int64_t{TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                                 goRangeSelect}.Bits()};
    b.Property(std::move(options))
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
        .Integer("RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount, 5)
        .Enumeration("ScrollBars", &TStringGrid::ScrollBars, &TStringGrid::SetScrollBars,
                     {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, ssBoth);
    AddTabRows(b, true);
    b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
    return b.Build();
}
}  // namespace

// The class functions are local to this namespace, so a class becomes known only through its line
// here; a new one needs both a function and a call. Nothing remembers an earlier call: every call
// builds the thirteen tables afresh and registers them again.
void RegisterPlatformClasses()
{
    RegisterClass(ScrollBoxClass());
    RegisterClass(MemoClass());
    RegisterClass(ButtonClass());
    RegisterClass(LabelClass());
    RegisterClass(SpeedButtonClass());
    RegisterClass(BevelClass());
    RegisterClass(FormClass());
    RegisterClass(ImageClass());
    RegisterClass(StringGridClass());
    RegisterClass(PanelClass());
    RegisterClass(TimerClass());
    RegisterClass(EditClass());
    RegisterClass(CheckBoxClass());
}

}  // namespace scrivet
