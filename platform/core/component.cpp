#include <scrivet/platform/core/component.h>

#include <algorithm>

#include <scrivet/platform/core/exceptions.h>

namespace scrivet {

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    // From the last, so each removal from the list is at its end.
    if (components_)
        while (!components_->empty()) delete components_->back();
}

void TComponent::RemoveComponent(TComponent* c)
{
    auto& list = *components_;
    if (!list.empty() && list.back() == c)
        list.pop_back();  // the usual case: components go last first
    else if (auto it = std::find(list.rbegin(), list.rend(), c); it != list.rend())
        list.erase(std::next(it).base());
    c->owner_ = nullptr;
}

int TComponent::ComponentCount() const { return components_ ? static_cast<int>(components_->size()) : 0; }

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError("Component index " + std::to_string(index) + " out of bounds");
    return (*components_)[index];
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    if (!components_ || name.empty()) return nullptr;
    for (TComponent* c : *components_)
        if (c->Name() == name) return c;
    return nullptr;
}

const std::string& TComponent::Name() const
{
    static const std::string empty;
    return name_ ? *name_ : empty;
}

void TComponent::SetName(const std::string& name)
{
    if (name.empty())
        name_.reset();
    else
        name_ = std::make_unique<std::string>(name);
}

}  // namespace scrivet
