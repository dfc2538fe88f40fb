/*
 * Turns live components back into a form description that the form reader can take. Starting at
 * root, it looks up each component's class table, reads the properties through the getters, drops
 * those that need no writing and converts the rest to description values. Nesting is rebuilt from
 * the controls' parents, because root holds its components as one flat list.
 */
#include <scrivet/platform/forms/form_writer.h>

#include <scrivet/platform/core/wincontrol.h>
#include <scrivet/platform/forms/properties.h>

namespace scrivet {

namespace {
TDescValue Ident(std::string text)
{
    TDescValue v;
    v.type = TDescValue::Type::Ident;
    v.text = std::move(text);
    return v;
}

TDescValue Described(const TPropertyInfo& info, const TPropertyValue& value)
{
    TDescValue v;
    switch (info.kind) {
    // No type is set here or for a numeric colour, so both rely on the type a new TDescValue
    // starts with.
    case TPropertyKind::Integer: v.integer = std::get<int64_t>(value); break;
    case TPropertyKind::Boolean: return Ident(std::get<bool>(value) ? "True" : "False");
    case TPropertyKind::String:
        v.type = TDescValue::Type::String;
        v.text = std::get<std::string>(value);
        break;
    case TPropertyKind::Color: {
        auto color = static_cast<TColor>(std::get<int64_t>(value));
        // A name is preferred; a colour outside the table is written as a number, with hex asked
        // for only when it is not negative.
        if (auto name = ColorToIdent(color)) return Ident(*name);
        v.integer = color;
        v.hex = color >= 0;
        break;
    }
    // An ordinal outside idents makes at() throw std::out_of_range instead of writing a wrong
    // name.
    case TPropertyKind::Enumeration: return Ident(info.idents.at(static_cast<std::size_t>(std::get<int64_t>(value))));
    case TPropertyKind::Set: {
        v.type = TDescValue::Type::Set;
        auto bits = static_cast<uint64_t>(std::get<int64_t>(value));
        // Reverses the reader's packing: 5 gives the first and third identifiers. Bits beyond the
        // last identifier are not written.
        for (std::size_t i = 0; i < info.idents.size(); ++i)
            if (bits & (uint64_t{1} << i)) v.items.push_back(info.idents[i]);
        break;
    }
    case TPropertyKind::StringList: {
        v.type = TDescValue::Type::List;
        const TStringList& lines = std::get<TStringList>(value);
        for (int i = 0; i < lines.Count(); ++i) v.items.push_back(lines[i]);
        break;
    }
    case TPropertyKind::Event: return Ident(std::get<std::string>(value));
    }
    return v;
}

// The object a component is written inside: the window it sits in when root
// owns that window too, root otherwise.
const TComponent* Enclosing(const TComponent& component, const TComponent& root)
{
    auto* control = dynamic_cast<const TControl*>(&component);
    const TComponent* parent = control ? control->Parent() : nullptr;
    // Without the owner test, a control sitting in a window that root does not own would be
    // missed, as Describe visits only root's components. A control directly on root fails the test
    // too and gets root from the fallback.
    return parent && parent->Owner() == &root ? parent : &root;
}

TDescObject Describe(const TComponent& component, const TComponent& root)
{
    const TClassInfo* cls = FindClassOf(component);
    if (!cls) throw Exception(std::string(component.ClassName()) + " is not a registered class");
    TDescObject o;
    o.name = component.Name();
    o.className = cls->name;
    for (const TPropertyInfo& info : cls->properties) {
        if (info.stored && !info.stored(component)) continue;
        TPropertyValue value = info.get(component);
        // Variants are equal only when they hold the same type as well as the same value, so a
        // stored default has to use the type the getter returns: int64_t 0 does not match false.
        if (info.kind == TPropertyKind::Event ? std::get<std::string>(value).empty()
                                              : info.storedDefault && *info.storedDefault == value)
            continue;
        o.properties.push_back({info.name, Described(info, value), 0});
    }
    // Every level scans root's whole list and keeps what is enclosed by this component, so
    // siblings come out in root's component order, not in tab order.
    for (int i = 0; i < root.ComponentCount(); ++i) {
        const TComponent* owned = root.Components(i);
        if (owned != &component && Enclosing(*owned, root) == &component) o.children.push_back(Describe(*owned, root));
    }
    return o;
}
}  // namespace

TDescObject DescribeComponent(const TComponent& root) { return Describe(root, root); }

std::string WriteComponent(const TComponent& root) { return PrintFormDescription(DescribeComponent(root)); }

}  // namespace scrivet
