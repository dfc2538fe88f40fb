#pragma once
// Components and ownership: an owner frees what it owns when it is destroyed,
// and a component leaves its owner's list the moment it is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scrivet {

class TComponent {
public:
    // In the header: a page makes one component per word.
    explicit TComponent(TComponent* owner)
    {
        if (owner) owner->InsertComponent(this);
    }
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const;
    TComponent* Components(int index) const;
    TComponent* FindComponent(const std::string& name) const;

    const std::string& Name() const;
    void SetName(const std::string& name);

    int32_t Tag() const { return tag_; }
    void SetTag(int32_t tag) { tag_ = tag; }

    // The class name as a stored form description names it.
    virtual const char* ClassName() const { return "TComponent"; }

protected:
    // Frees every owned component now, last first.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* c)
    {
        if (!components_) components_ = std::make_unique<std::vector<TComponent*>>();
        components_->push_back(c);
        c->owner_ = this;
    }
    void RemoveComponent(TComponent* c);

    TComponent* owner_ = nullptr;
    // Most components own nothing and have no name; both live apart so a word
    // label stays small.
    std::unique_ptr<std::vector<TComponent*>> components_;
    std::unique_ptr<std::string> name_;
    int32_t tag_ = 0;
};

}  // namespace scrivet
