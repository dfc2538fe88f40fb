/*
 * Keeps the table of registered classes and answers lookups by class name, by C++ type and by
 * member name, and translates colours to and from their identifiers. Registration writes to the
 * registry directly, while class lookups first make sure the platform's classes are in it. The
 * pointers handed out lead into the stored tables, which are neither changed nor removed here
 * after registration.
 */
#include <scrivet/platform/forms/properties.h>

#include <algorithm>
#include <map>
#include <memory>

namespace scrivet {

// The platform's own classes; defined with their tables.
void RegisterPlatformClasses();

namespace {
// byName owns the class infos and byType only points at them. Holding them by unique_ptr keeps
// their addresses fixed. std::less<> lets a string_view be looked up without building a string.
struct Registry {
    std::map<std::string, std::unique_ptr<TClassInfo>, std::less<>> byName;
    std::map<std::type_index, const TClassInfo*> byType;
};

// The static is built on the first call, so a class may be registered from another file's static
// initialiser, whatever order those run in.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Lookups see the platform's classes even when no code of the program names them.
const Registry& Classes()
{
    // The static initialiser runs the registration once, on the first lookup. A call to Classes
    // during that run would re-enter the initialisation, which C++ does not allow, so
    // RegisterClass uses TheRegistry instead.
    static const bool platformRegistered = (RegisterPlatformClasses(), true);
    (void)platformRegistered;
    return TheRegistry();
}

// Gives a pointer to the first match, or null. A builder given a parent puts the inherited rows
// first, so a name added again in the derived class still finds the inherited row.
template <class List>
auto FindByName(const List& list, std::string_view name) -> decltype(&list.front())
{
    auto it = std::find_if(list.begin(), list.end(), [name](const auto& item) { return item.name == name; });
    return it == list.end() ? nullptr : &*it;
}

struct ColorIdent {
    TColor color;
    const char* name;
};

// Searched from the top in both directions, so if two names share a value, ColorToIdent gives the
// upper one.
constexpr ColorIdent ColorIdents[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
};
}  // namespace

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const { return FindByName(properties, name); }
const TFieldInfo* TClassInfo::FindField(std::string_view name) const { return FindByName(fields, name); }
const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const { return FindByName(methods, name); }

const TClassInfo& RegisterClass(TClassInfo info)
{
    Registry& registry = TheRegistry();
    // Tested before anything is stored, so a refused class leaves both maps as they were.
    if (registry.byName.contains(info.name)) throw Exception("class " + info.name + " is registered twice");
    auto stored = std::make_unique<TClassInfo>(std::move(info));
    // Refers to the heap object, not to the pointer, so it stays valid when stored is moved into
    // the map below.
    const TClassInfo& result = *stored;
    registry.byType[result.type] = &result;
    registry.byName.emplace(result.name, std::move(stored));
    return result;
}

const TClassInfo* FindClass(std::string_view name)
{
    const auto& byName = Classes().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const TClassInfo* FindClassOf(std::type_index type)
{
    const auto& byType = Classes().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// typeid on the reference gives the object's most derived type, and the lookup is exact: an
// unregistered subclass of a registered class yields null.
const TClassInfo* FindClassOf(const TComponent& object) { return FindClassOf(typeid(object)); }

std::optional<TColor> ColorFromIdent(std::string_view ident)
{
    for (const ColorIdent& c : ColorIdents)
        if (ident == c.name) return c.color;
    return std::nullopt;
}

std::optional<std::string> ColorToIdent(TColor color)
{
    for (const ColorIdent& c : ColorIdents)
        if (color == c.color) return c.name;
    return std::nullopt;
}

}  // namespace scrivet
