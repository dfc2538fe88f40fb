#pragma once
// Components and ownership: an owner frees what it owns when it is destroyed,
// and a component leaves its owner's list the moment it is destroyed.
//
// Components(i) lists what the component owns in the order it was made. The
// words of a page, made by the thousand, are owned by the window that is their
// parent too; that window's child list holds them and the owner keeps no entry
// of its own for them (see TWinControl). Such a word counts as made when it
// joins its parent, which it does right after it is made.
#include <cstdint>
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>

namespace scrivet {

struct TComponentExtra;

class SCRIVET_API TComponent {
public:
    // In the header: a page makes one component per word.
    explicit TComponent(TComponent* owner)
    {
        if (owner) owner->InsertComponent(this);
    }
    // In the header: a page frees one component per word, most with nothing to do.
    virtual ~TComponent()
    {
        if (!LeavesNothing()) [[unlikely]]
            Leave();
    }
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Made for a page by its owner, which lists it only once it joins that
    // owner as its parent, right after it is made (see the constructor below).
    enum TListedOnJoin { ListedOnJoin };

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const;
    TComponent* Components(int index) const;
    TComponent* FindComponent(std::string_view name) const;

    const std::string& Name() const;
    void SetName(const std::string& name);

    // A tag other than 0 is kept in the entry apart (see Extra): most words have none.
    int32_t Tag() const { return hasExtra_ ? TagApart() : 0; }
    void SetTag(int32_t tag)
    {
        if (tag != 0 || hasExtra_) KeepTagApart(tag);
    }

    // The class name as a stored form description names it.
    virtual const char* ClassName() const { return "TComponent"; }

protected:
    // Owned by owner, which lists it only once it joins owner as its parent
    // (TControl::JoinParentAt or SetParent); until then it is in no list, and freeing it is
    // up to whoever made it.
    TComponent(TComponent* owner, TListedOnJoin) : owner_(owner), listedByParent_(true) {}

    // Frees every owned component now, last first.
    void DestroyComponents();

    // How many owned components the component's child list holds for it, and
    // the one at a place among them when they can be told apart cheaply (none
    // otherwise); they come after those in its own list.
    virtual int ChildrenOwned() const { return 0; }
    virtual TComponent* ChildOwnedAt(int /*index*/) const { return nullptr; }
    // Moves the owned children into the component's own list, in the order
    // they were made: before a component made later joins the list, or when
    // one of them leaves its parent.
    virtual void ListChildrenOwned() const {}
    // Adds an owned child to the own list, which then stands for it.
    void ListChildOwned(TComponent* child) const;
    bool ListedByParent() const { return listedByParent_; }
    // Whether the destructor has nothing to do: the component owns nothing, has
    // no entry apart, and is in no list of its owner's (one its parent counted
    // has left the parent's list already).
    bool LeavesNothing() const { return !hasExtra_ && (listedByParent_ || !owner_); }
    // Listed in the owner's own list from now on.
    void ListWithOwner();
    // A value of the derived class kept in the entry apart (a control's colour
    // that its own state does not tell), freed with it.
    uint32_t KeptApart() const;
    void KeepApart(uint32_t value);

private:
    // The list of owned components, the name and the tag, kept apart: most
    // components own nothing and have neither, and a page holds one per word.
    TComponentExtra& Extra() const;
    const TComponentExtra* FindExtra() const;
    void InsertComponent(TComponent* c);
    // Frees what the component owns, leaves its owner's list and drops its entry.
    void Leave();
    void RemoveComponent(TComponent* c);
    int32_t TagApart() const;
    void KeepTagApart(int32_t tag);

    TComponent* owner_ = nullptr;
    // Whether the component has an entry apart (see Extra).
    mutable bool hasExtra_ : 1 = false;
    // Whether the owner's own list leaves the component out: its parent, the
    // owner, counts it, or it waits to join that parent.
    bool listedByParent_ : 1 = false;
    // The rest of the flags' byte, set with them so that a new component's
    // byte is written whole, not read first from memory that may not be in
    // the cache yet (a page makes one word after another in fresh slots).
    [[maybe_unused]] uint8_t unusedFlags_ : 6 = 0;
};

}  // namespace scrivet
