#pragma once
// Components and ownership: an owner frees what it owns when it is destroyed,
// and a component leaves its owner's list the moment it is destroyed.
#include <cstdint>
#include <string>
#include <string_view>

namespace scrivet {

struct TComponentExtra;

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
    TComponent* FindComponent(std::string_view name) const;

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
    // The list of owned components and the name, kept apart: most components
    // own nothing and have no name, and a page holds one per word.
    TComponentExtra& Extra();
    const TComponentExtra* FindExtra() const;
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    TComponent* owner_ = nullptr;
    int32_t tag_ = 0;
    // Whether the component has an entry apart (see Extra).
    bool hasExtra_ : 1 = false;
};

}  // namespace scrivet
