/*
 * Turns the text of a form description into live components under a given root, in two passes. The
 * first resolves class, property, identifier and method names against the registered class tables
 * and converts the values, which gives a plan. The second walks the plan, creates the components
 * and applies the values. Wrong names and values therefore surface while root is still untouched.
 * Nesting errors, field mismatches and refusals by setters surface in the second pass, which
 * deletes the components it created before passing the error on.
 */
#include <scrivet/platform/forms/form_reader.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <scrivet/platform/core/wincontrol.h>
#include <scrivet/platform/forms/properties.h>

namespace scrivet {

namespace {
[[noreturn]] void Fail(int line, const std::string& message)
{
    throw EReadError("line " + std::to_string(line) + ": " + message);
}

std::string JoinIdents(const std::vector<std::string>& idents)
{
    std::string out;
    for (const std::string& i : idents) out += (out.empty() ? "" : ", ") + i;
    return out;
}

// One checked assignment. For an event, method is set and value stays unused; for the other kinds
// method stays null. SetProperty chooses between bind and set by that difference.
struct PlannedProperty {
    const TPropertyInfo* info = nullptr;
    TPropertyValue value;
    const TMethodInfo* method = nullptr;
    int line = 0;
};

// The pointers lead into the parsed description and the class tables. The description has to
// outlive the plan, because Apply still reads names and line numbers through desc.
struct PlannedObject {
    const TDescObject* desc = nullptr;
    const TClassInfo* cls = nullptr;
    std::vector<PlannedProperty> properties;
    std::vector<PlannedObject> children;
};

// Serves a single read: names_, created_ and fields_ gather entries and are not cleared, so a
// fresh Reader gets one PlanRoot followed by one Apply.
class Reader {
public:
    Reader(TComponent& root, const TClassInfo& rootClass) : root_(root), rootClass_(rootClass) {}

    PlannedObject PlanRoot(const TDescObject& desc)
    {
        if (desc.className != rootClass_.name)
            Fail(desc.line, "the description is of " + desc.className + ", not of " + rootClass_.name);
        return Plan(desc, rootClass_);
    }

    void Apply(const PlannedObject& plan)
    {
        try {
            root_.SetName(plan.desc->name);
            SetProperties(plan, root_);
            // A root that is no window control gives a null parent here. Its children may then be
            // plain components, but Create refuses a control.
            CreateChildren(plan, dynamic_cast<TWinControl*>(&root_));
        } catch (...) {
            // Last first: a control goes before the window it sits in.
            for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
            throw;
        }
        // Fields are filled only after the whole tree has succeeded, so a failed read leaves no
        // field pointing at a component deleted above.
        for (auto& [field, component] : fields_) field->assign(root_, component);
    }

private:
    PlannedObject Plan(const TDescObject& desc, const TClassInfo& cls)
    {
        PlannedObject plan{&desc, &cls, {}, {}};
        for (const TDescProperty& p : desc.properties) plan.properties.push_back(PlanProperty(p, cls));
        for (const TDescObject& child : desc.children) {
            const TClassInfo* childClass = FindClass(child.className);
            // A registered class can lack a create function: TClassBuilder sets none when the type
            // has no constructor from TComponent*. Root skips this test since it exists already.
            if (!childClass || !childClass->create) Fail(child.line, "unknown class '" + child.className + "'");
            if (!child.name.empty()) {
                // One set serves the whole tree, so two children named Button1 clash even inside
                // different parents. FindComponent adds the names root held before the read.
                // Unnamed children are not compared.
                if (!names_.insert(child.name).second || root_.FindComponent(child.name))
                    Fail(child.line, "a second component named '" + child.name + "'");
            }
            plan.children.push_back(Plan(child, *childClass));
        }
        return plan;
    }

    PlannedProperty PlanProperty(const TDescProperty& p, const TClassInfo& cls)
    {
        const TPropertyInfo* info = cls.FindProperty(p.name);
        if (!info) Fail(p.line, "unknown property '" + p.name + "' of " + cls.name);
        PlannedProperty planned{info, {}, nullptr, p.line};
        const TDescValue& v = p.value;
        // Ends in Fail, which throws, so the cases below carry on without a return after calling
        // it.
        auto wrongKind = [&](const std::string& expected) {
            Fail(p.line, p.name + " of " + cls.name + " takes " + expected);
        };
        switch (info->kind) {
        case TPropertyKind::Integer:
            if (v.type != TDescValue::Type::Integer) wrongKind("an integer");
            planned.value = InRange(*info, v.integer, p, cls);
            break;
        case TPropertyKind::Boolean:
            if (v.type != TDescValue::Type::Ident || (v.text != "True" && v.text != "False"))
                wrongKind("True or False");
            planned.value = v.text == "True";
            break;
        case TPropertyKind::String:
            if (v.type != TDescValue::Type::String) wrongKind("a string");
            planned.value = v.text;
            break;
        case TPropertyKind::Color:
            // A number has to fit the row's range, while an identifier is looked up in the colour
            // table and skips that test. Both end as an int64_t, the type the row's setter
            // expects.
            if (v.type == TDescValue::Type::Integer)
                planned.value = InRange(*info, v.integer, p, cls);
            else if (auto color = v.type == TDescValue::Type::Ident ? ColorFromIdent(v.text) : std::nullopt)
                planned.value = int64_t{*color};
            else
                wrongKind("a colour");
            break;
        case TPropertyKind::Enumeration: {
            if (v.type != TDescValue::Type::Ident) wrongKind("one of " + JoinIdents(info->idents));
            // The ordinal is the position in idents and is later cast to the enumeration type, so
            // a row has to list its identifiers in ordinal order from 0.
            int64_t ordinal = IdentIndex(*info, v.text);
            if (ordinal < 0) wrongKind("one of " + JoinIdents(info->idents));
            planned.value = ordinal;
            break;
        }
        case TPropertyKind::Set: {
            if (v.type != TDescValue::Type::Set) wrongKind("a set of " + JoinIdents(info->idents));
            int64_t bits = 0;
            for (const std::string& member : v.items) {
                int64_t ordinal = IdentIndex(*info, member);
                if (ordinal < 0) wrongKind("a set of " + JoinIdents(info->idents));
                // Each member sets the bit of its position: with idents A, B, C the set of A and C
                // gives 1 | 4 = 5. A repeated member changes nothing and an empty set gives 0. One
                // int64_t has room for 64 identifiers at most.
                bits |= int64_t{1} << ordinal;
            }
            planned.value = bits;
            break;
        }
        case TPropertyKind::StringList: {
            if (v.type != TDescValue::Type::List) wrongKind("a list of strings");
            TStringList lines;
            for (const std::string& item : v.items) lines.Add(item);
            planned.value = lines;
            break;
        }
        case TPropertyKind::Event:
            if (v.type != TDescValue::Type::Ident) wrongKind("the name of a method");
            // Handlers are looked up in the root's class, not in cls, because the component that
            // raises the event calls a method of the root.
            planned.method = rootClass_.FindMethod(v.text);
            if (!planned.method) Fail(p.line, rootClass_.name + " has no published method '" + v.text + "'");
            // The types have to be identical, since the row's bind later takes the handler out of
            // std::any by exactly that type. An event row without a handlerType matches no method.
            if (planned.method->handlerType != info->handlerType)
                Fail(p.line, "method '" + v.text + "' does not fit event " + p.name + " of " + cls.name);
            break;
        }
        return planned;
    }

    static int64_t InRange(const TPropertyInfo& info, int64_t value, const TDescProperty& p, const TClassInfo& cls)
    {
        // Both limits are allowed: with 0 to 255, 255 passes and 256 fails.
        if (value < info.min || value > info.max)
            Fail(p.line, std::to_string(value) + " is out of range for " + p.name + " of " + cls.name + " (" +
                             std::to_string(info.min) + " to " + std::to_string(info.max) + ")");
        return value;
    }

    static int64_t IdentIndex(const TPropertyInfo& info, const std::string& ident)
    {
        for (std::size_t i = 0; i < info.idents.size(); ++i)
            if (info.idents[i] == ident) return static_cast<int64_t>(i);
        return -1;
    }

    // A control's tab order counts among its siblings, so the orders are given
    // once all of them are read, the lowest first: each then lands where it
    // says whatever the order they were written in.
    void CreateChildren(const PlannedObject& plan, TWinControl* parent)
    {
        std::vector<std::pair<TComponent*, const PlannedProperty*>> tabOrders;
        for (const PlannedObject& child : plan.children) {
            TComponent& component = Create(child, parent);
            for (const PlannedProperty& p : child.properties)
                if (IsTabOrder(p)) tabOrders.emplace_back(&component, &p);
        }
        // Orders written as 2, 0, 1 are applied as 0, 1, 2. The stable sort keeps siblings with
        // equal orders in the order they were written. The comparison reads an int64_t, so a
        // property named TabOrder has to be of a kind that holds one.
        std::stable_sort(tabOrders.begin(), tabOrders.end(), [](const auto& a, const auto& b) {
            return std::get<int64_t>(a.second->value) < std::get<int64_t>(b.second->value);
        });
        for (const auto& [component, p] : tabOrders) SetProperty(*p, *component);
    }

    static bool IsTabOrder(const PlannedProperty& p) { return !p.method && p.info->name == "TabOrder"; }

    // Builds one component and, through CreateChildren, everything inside it. The name and parent
    // are in place before any property is set, and the component's own properties are set before
    // its children exist. Its tab order is left to the calling CreateChildren.
    TComponent& Create(const PlannedObject& plan, TWinControl* parent)
    {
        const TDescObject& desc = *plan.desc;
        TComponent* component = plan.cls->create(&root_);
        // Recorded before the steps that can fail, so the cleanup in Apply reaches this component
        // too.
        created_.push_back(component);
        component->SetName(desc.name);
        if (auto* control = dynamic_cast<TControl*>(component)) {
            if (!parent) Fail(desc.line, desc.className + " needs a window control to sit in");
            control->SetParent(parent);
        }
        if (const TFieldInfo* field = rootClass_.FindField(desc.name)) {
            // Tested here because assign in a Field row uses dynamic_cast and would quietly store
            // null for a component of the wrong type.
            if (!field->accepts(component))
                Fail(desc.line, "field " + desc.name + " of " + rootClass_.name + " cannot hold a " + desc.className);
            fields_.emplace_back(field, component);
        }
        SetProperties(plan, *component);
        auto* window = dynamic_cast<TWinControl*>(component);
        // A null window is harmless without children, as CreateChildren then has nothing to loop
        // over. With children, the error names the line of the first one.
        if (!window && !plan.children.empty())
            Fail(plan.children.front().desc->line, desc.className + " cannot hold " + plan.children.front().desc->className);
        CreateChildren(plan, window);
        return *component;
    }

    // All but the tab order, which CreateChildren gives.
    void SetProperties(const PlannedObject& plan, TComponent& component)
    {
        for (const PlannedProperty& p : plan.properties)
            if (!IsTabOrder(p)) SetProperty(p, component);
    }

    void SetProperty(const PlannedProperty& p, TComponent& component)
    {
        // An EReadError passes through unchanged. Any other Exception from a setter or a binding
        // is rethrown as an EReadError with the line and the property name added.
        try {
            if (p.method)
                p.info->bind(component, p.method->bind(root_));
            else
                p.info->set(component, p.value);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Fail(p.line, p.info->name + ": " + e.what());
        }
    }

    TComponent& root_;
    const TClassInfo& rootClass_;
    std::set<std::string> names_;
    // In creation order, so a parent stands before its children; the cleanup in Apply depends on
    // this.
    std::vector<TComponent*> created_;
    std::vector<std::pair<const TFieldInfo*, TComponent*>> fields_;
};
}  // namespace

void ReadComponent(std::string_view text, TComponent& root)
{
    TDescObject desc = ParseFormDescription(text);
    const TClassInfo* cls = FindClassOf(root);
    if (!cls) Fail(desc.line, std::string(root.ClassName()) + " is not a registered class");
    Reader reader(root, *cls);
    PlannedObject plan = reader.PlanRoot(desc);
    reader.Apply(plan);
}

// An unregistered class is passed over silently here, whereas ReadComponent throws for one.
void ReadFormDescription(TComponent& root)
{
    const TClassInfo* cls = FindClassOf(root);
    if (cls && !cls->description.empty()) ReadComponent(cls->description, root);
}

}  // namespace scrivet
