#include <scrivet/platform/core/component.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

struct TComponentExtra {
    std::vector<TComponent*> components;
    std::string name;
    int32_t tag = 0;
};

namespace {
using TExtraTable = std::unordered_map<const TComponent*, TComponentExtra>;
// Never torn down, so a component freed during the program's exit still finds it.
TExtraTable& ExtraTable()
{
    static auto* table = new TExtraTable;
    return *table;
}
// The entry asked for last: an owner is asked again and again while a page
// comes. Entries of an unordered map stay where they are until erased.
const TComponent* lastKey = nullptr;
TComponentExtra* lastExtra = nullptr;
}  // namespace

int32_t TComponent::TagApart() const { return FindExtra()->tag; }

void TComponent::KeepTagApart(int32_t tag) { Extra().tag = tag; }

TComponentExtra& TComponent::Extra() const
{
    if (lastKey == this) return *lastExtra;
    TComponentExtra& extra = ExtraTable()[this];
    hasExtra_ = true;
    lastKey = this;
    lastExtra = &extra;
    return extra;
}

const TComponentExtra* TComponent::FindExtra() const
{
    if (!hasExtra_) return nullptr;
    if (lastKey == this) return lastExtra;
    TComponentExtra& extra = ExtraTable().find(this)->second;
    lastKey = this;
    lastExtra = &extra;
    return &extra;
}

void TComponent::Leave()
{
    // Without an entry it owns nothing: a window's children went with it.
    if (hasExtra_) DestroyComponents();
    if (owner_ && !listedByParent_) owner_->RemoveComponent(this);
    if (hasExtra_) {
        if (lastKey == this) lastKey = nullptr;
        ExtraTable().erase(this);
    }
}

void TComponent::InsertComponent(TComponent* c)
{
    // After every component made before it.
    if (ChildrenOwned() > 0) ListChildrenOwned();
    Extra().components.push_back(c);
    c->owner_ = this;
}

void TComponent::ListChildOwned(TComponent* child) const
{
    Extra().components.push_back(child);
    child->listedByParent_ = false;
}

void TComponent::ListWithOwner()
{
    if (!listedByParent_) return;
    listedByParent_ = false;
    if (TComponent* owner = owner_) owner->InsertComponent(this);
}

void TComponent::DestroyComponents()
{
    ListChildrenOwned();
    // From the last, so each removal from the list is at its end; each one
    // takes itself out of the list.
    while (const TComponentExtra* extra = FindExtra()) {
        if (extra->components.empty()) return;
        delete extra->components.back();
    }
}

void TComponent::RemoveComponent(TComponent* c)
{
    auto& list = Extra().components;
    if (!list.empty() && list.back() == c)
        list.pop_back();  // the usual case: components go last first
    else if (auto it = std::find(list.rbegin(), list.rend(), c); it != list.rend())
        list.erase(std::next(it).base());
    c->owner_ = nullptr;
}

int TComponent::ComponentCount() const
{
    const TComponentExtra* extra = FindExtra();
    return (extra ? static_cast<int>(extra->components.size()) : 0) + ChildrenOwned();
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError("Component index " + std::to_string(index) + " out of bounds");
    const TComponentExtra* extra = FindExtra();
    const int listed = extra ? static_cast<int>(extra->components.size()) : 0;
    if (index >= listed) {
        if (TComponent* child = ChildOwnedAt(index - listed)) return child;
        ListChildrenOwned();
        extra = FindExtra();
    }
    return extra->components[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty()) return nullptr;
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i)
        if (TComponent* c = Components(i); c->Name() == name) return c;
    return nullptr;
}

const std::string& TComponent::Name() const
{
    static const std::string empty;
    const TComponentExtra* extra = FindExtra();
    return extra ? extra->name : empty;
}

void TComponent::SetName(const std::string& name)
{
    if (name.empty() && !hasExtra_) return;
    Extra().name = name;
}

}  // namespace scrivet
