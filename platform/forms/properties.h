#pragma once
// Published properties. Each class that a form description can hold declares
// its properties once, in one table: name, kind, accessors and the stored
// default (the value that is not written). The form reader and writer know a
// class by this table alone.
#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>
#include <scrivet/platform/core/component.h>
#include <scrivet/platform/storage/stringlist.h>

namespace scrivet {

enum class TPropertyKind : uint8_t { Integer, Boolean, String, Color, Enumeration, Set, StringList, Event };

// Integer, Color, Enumeration (the ordinal) and Set (the member bits) hold an
// int64_t; an Event holds the name of the method bound to it, empty when none is.
using TPropertyValue = std::variant<int64_t, bool, std::string, TStringList>;

struct SCRIVET_API TPropertyInfo {
    std::string name;
    TPropertyKind kind = TPropertyKind::Integer;
    // The identifiers of an enumeration's values or of a set's members, by ordinal.
    std::vector<std::string> idents;
    int64_t min = std::numeric_limits<int64_t>::min();
    int64_t max = std::numeric_limits<int64_t>::max();
    std::function<TPropertyValue(const TComponent&)> get;
    std::function<void(TComponent&, const TPropertyValue&)> set;
    // Without one, the property is always written; an event whenever a method
    // is bound to it.
    std::optional<TPropertyValue> storedDefault;
    // Whether the property is written at all; unset means always.
    std::function<bool(const TComponent&)> stored;
    // An event's handler type, and the binding of a handler of that type.
    std::optional<std::type_index> handlerType;
    std::function<void(TComponent&, const std::any& handler)> bind;
};

// A published method bound to one object. It keeps the method's name, so a
// handler read from a description can be written back under that name.
template <class... A>
struct TMethodClosure {
    std::string name;
    std::function<void(A...)> call;
    void operator()(A... args) const { call(std::forward<A>(args)...); }
};

template <class Handler>
struct TClosureOf;
template <class... A>
struct TClosureOf<std::function<void(A...)>> {
    using type = TMethodClosure<A...>;
};

struct SCRIVET_API TMethodInfo {
    std::string name;
    std::type_index handlerType;
    // The method bound to the object, as a handler inside std::any.
    std::function<std::any(TComponent& object)> bind;
};

struct SCRIVET_API TFieldInfo {
    std::string name;
    std::function<bool(const TComponent*)> accepts;
    std::function<void(TComponent& object, TComponent* value)> assign;
};

struct SCRIVET_API TClassInfo {
    std::string name;
    std::type_index type;
    std::function<TComponent*(TComponent* owner)> create;
    // The ancestors' properties first, in their declared order.
    std::vector<TPropertyInfo> properties;
    std::vector<TFieldInfo> fields;
    std::vector<TMethodInfo> methods;
    // The stored description of a form class, read when the form is created.
    std::string_view description;

    const TPropertyInfo* FindProperty(std::string_view name) const;
    const TFieldInfo* FindField(std::string_view name) const;
    const TMethodInfo* FindMethod(std::string_view name) const;
};

// Throws Exception when a class of that name is registered already.
SCRIVET_API const TClassInfo& RegisterClass(TClassInfo info);
SCRIVET_API const TClassInfo* FindClass(std::string_view name);
// The class of the object's own type; none when that type is not registered.
SCRIVET_API const TClassInfo* FindClassOf(const TComponent& object);
SCRIVET_API const TClassInfo* FindClassOf(std::type_index type);

template <class T>
const TClassInfo& ClassOf();

// The names of the colour constants, as descriptions write them.
SCRIVET_API std::optional<TColor> ColorFromIdent(std::string_view ident);
SCRIVET_API std::optional<std::string> ColorToIdent(TColor color);

// Builds the table of class T. Rows take the getter and setter of a property;
// a class derived from a registered one starts from its parent's table.
template <class T>
class TClassBuilder {
public:
    explicit TClassBuilder(std::string name) : info_{std::move(name), typeid(T), {}, {}, {}, {}, {}}
    {
        if constexpr (std::is_constructible_v<T, TComponent*>)
            info_.create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    }
    TClassBuilder(std::string name, const TClassInfo& parent) : TClassBuilder(std::move(name))
    {
        info_.properties = parent.properties;
        info_.fields = parent.fields;
        info_.methods = parent.methods;
    }

    template <class CG, class G, class CS, class S>
    TClassBuilder& Integer(std::string name, G (CG::*get)() const, void (CS::*set)(S),
                           std::optional<int64_t> storedDefault = {})
    {
        using V = std::decay_t<G>;
        static_assert(std::is_integral_v<V>);
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Integer, storedDefault);
        p.min = std::numeric_limits<V>::min();
        p.max = std::numeric_limits<V>::max();
        p.get = [get](const TComponent& c) -> TPropertyValue { return static_cast<int64_t>((Of(c).*get)()); };
        p.set = [set](TComponent& c, const TPropertyValue& v) { (Of(c).*set)(static_cast<V>(std::get<int64_t>(v))); };
        return *this;
    }

    template <class CG, class CS>
    TClassBuilder& Boolean(std::string name, bool (CG::*get)() const, void (CS::*set)(bool),
                           std::optional<bool> storedDefault = {})
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Boolean, storedDefault);
        p.get = [get](const TComponent& c) -> TPropertyValue { return (Of(c).*get)(); };
        p.set = [set](TComponent& c, const TPropertyValue& v) { (Of(c).*set)(std::get<bool>(v)); };
        return *this;
    }

    template <class CG, class CS>
    TClassBuilder& String(std::string name, const std::string& (CG::*get)() const, void (CS::*set)(const std::string&),
                          std::optional<std::string> storedDefault = {})
    {
        return StringRow(std::move(name), get, set, std::move(storedDefault));
    }
    template <class CG, class CS>
    TClassBuilder& String(std::string name, const std::string& (CG::*get)() const, void (CS::*set)(std::string),
                          std::optional<std::string> storedDefault = {})
    {
        return StringRow(std::move(name), get, set, std::move(storedDefault));
    }
    template <class CG, class CS>
    TClassBuilder& String(std::string name, std::string (CG::*get)() const, void (CS::*set)(std::string_view),
                          std::optional<std::string> storedDefault = {})
    {
        return StringRow(std::move(name), get, set, std::move(storedDefault));
    }

    template <class CG, class CS>
    TClassBuilder& Color(std::string name, TColor (CG::*get)() const, void (CS::*set)(TColor),
                         std::optional<TColor> storedDefault = {})
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Color, storedDefault);
        p.min = std::numeric_limits<TColor>::min();
        p.max = std::numeric_limits<TColor>::max();
        p.get = [get](const TComponent& c) -> TPropertyValue { return static_cast<int64_t>((Of(c).*get)()); };
        p.set = [set](TComponent& c, const TPropertyValue& v) {
            (Of(c).*set)(static_cast<TColor>(std::get<int64_t>(v)));
        };
        return *this;
    }

    template <class CG, class E, class CS>
    TClassBuilder& Enumeration(std::string name, E (CG::*get)() const, void (CS::*set)(E),
                               std::vector<std::string> idents,
                               std::optional<std::type_identity_t<E>> storedDefault = {})
    {
        static_assert(std::is_enum_v<E>);
        std::optional<int64_t> ordinal;
        if (storedDefault) ordinal = static_cast<int64_t>(*storedDefault);
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Enumeration, ordinal);
        p.idents = std::move(idents);
        p.get = [get](const TComponent& c) -> TPropertyValue { return static_cast<int64_t>((Of(c).*get)()); };
        p.set = [set](TComponent& c, const TPropertyValue& v) { (Of(c).*set)(static_cast<E>(std::get<int64_t>(v))); };
        return *this;
    }

    template <class CG, class Handler, class CS>
    TClassBuilder& Event(std::string name, const Handler& (CG::*get)() const, void (CS::*set)(Handler))
    {
        using Closure = typename TClosureOf<Handler>::type;
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Event, std::nullopt);
        p.handlerType = typeid(Handler);
        p.get = [get](const TComponent& c) -> TPropertyValue {
            const Closure* closure = (Of(c).*get)().template target<Closure>();
            return closure ? closure->name : std::string();
        };
        p.bind = [set](TComponent& c, const std::any& handler) { (Of(c).*set)(std::any_cast<Handler>(handler)); };
        return *this;
    }

    // A row that needs accessors of its own.
    TClassBuilder& Property(TPropertyInfo info)
    {
        info_.properties.push_back(std::move(info));
        return *this;
    }

    // A derived class's own stored default for an inherited row.
    TClassBuilder& StoredDefault(std::string_view name, TPropertyValue value)
    {
        for (TPropertyInfo& p : info_.properties)
            if (p.name == name) p.storedDefault = std::move(value);
        return *this;
    }

    // The values the reader accepts for the property added last.
    TClassBuilder& Within(int64_t min, int64_t max)
    {
        info_.properties.back().min = min;
        info_.properties.back().max = max;
        return *this;
    }

    // Limits when the last row is written at all.
    TClassBuilder& StoredWhen(std::function<bool(const TComponent&)> stored)
    {
        info_.properties.back().stored = std::move(stored);
        return *this;
    }

    template <class F>
    TClassBuilder& Field(std::string name, F* T::*member)
    {
        TFieldInfo f{std::move(name), {}, {}};
        f.accepts = [](const TComponent* c) { return dynamic_cast<const F*>(c) != nullptr; };
        f.assign = [member](TComponent& object, TComponent* value) { Of(object).*member = dynamic_cast<F*>(value); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class... A>
    TClassBuilder& Method(std::string name, void (T::*method)(A...))
    {
        using Handler = std::function<void(A...)>;
        TMethodInfo m{name, typeid(Handler), {}};
        m.bind = [name, method](TComponent& object) -> std::any {
            T* self = &Of(object);
            return Handler(
                TMethodClosure<A...>{name, [self, method](A... args) { (self->*method)(std::forward<A>(args)...); }});
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TClassBuilder& Description(std::string_view text)
    {
        info_.description = text;
        return *this;
    }

    TClassInfo Build() { return std::move(info_); }

private:
    template <class Get, class Set>
    TClassBuilder& StringRow(std::string name, Get get, Set set, std::optional<std::string> storedDefault)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::String, storedDefault);
        p.get = [get](const TComponent& c) -> TPropertyValue { return std::string((Of(c).*get)()); };
        p.set = [set](TComponent& c, const TPropertyValue& v) { (Of(c).*set)(std::get<std::string>(v)); };
        return *this;
    }

    static T& Of(TComponent& c) { return static_cast<T&>(c); }
    static const T& Of(const TComponent& c) { return static_cast<const T&>(c); }

    TPropertyInfo& Add(std::string name, TPropertyKind kind, std::optional<TPropertyValue> storedDefault)
    {
        TPropertyInfo& p = info_.properties.emplace_back();
        p.name = std::move(name);
        p.kind = kind;
        p.storedDefault = std::move(storedDefault);
        return p;
    }

    TClassInfo info_;
};

template <class T>
const TClassInfo& ClassOf()
{
    const TClassInfo* info = FindClassOf(typeid(T));
    if (!info) throw Exception(std::string("class ") + typeid(T).name() + " is not registered");
    return *info;
}

}  // namespace scrivet
