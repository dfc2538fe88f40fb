// The page as a screen reader reads it: its words as one text and its other
// items as objects of their own, both in the order the content pass placed them.
#include <algorithm>
#include <typeinfo>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>

namespace scrivet {

namespace {
std::string ShownText(const TLabel& label)
{
    return label.ShowAccelChar() ? StripAccelChar(label.CaptionView()).text : label.Caption();
}

TAccessibleInfo LinkInfo(const TWordLink& link, const std::string& shown)
{
    TAccessibleInfo info;
    info.role = TAccessibleRole::Link;
    info.name = shown;
    info.description = link.Missing ? link.Target + " (missing)" : link.Target;
    info.pressable = true;
    return info;
}
}  // namespace

TAccessibleInfo TScrivet::AccessibleInfo() const
{
    TAccessibleInfo info;
    info.role = TAccessibleRole::Document;
    info.name = AccessibleName();
    return info;
}

const TControl* TScrivet::AccessibleFocus() const
{
    const TControl* item = FocusedItem();
    return item && !item->IsWindowControl() && Focused() ? item : nullptr;
}

void TScrivet::NoteAccessibleItem(const TControl& item, TAccessibleInfo info) { itemNotes_[&item] = std::move(info); }

const TAccessibleText* TScrivet::AccessibleText()
{
    if (accessibleText_ && accessibleTextBuiltFor_ == AccessibleTextGeneration()) return accessibleText_.get();
    auto text = std::make_unique<TAccessibleText>();
    text->runs.reserve(static_cast<size_t>(ControlCount()) * 2);
    const int count = ControlCount();
    std::size_t nextLine = 0;
    bool lineHasText = false;
    for (int i = 0; i < count; ++i) {
        while (nextLine < lineStarts_.size() && lineStarts_[nextLine] <= i) {
            ++nextLine;
            lineHasText = false;
        }
        TControl* child = Controls(i);
        // Nearly every child is a word label: its exact type is the quick test.
        if (typeid(*child) == typeid(TSILabel)) {
            const auto* label = static_cast<const TSILabel*>(child);
            if (!label->Visible()) continue;
            if (!text->runs.empty()) text->runs.push_back({nullptr, lineHasText ? " " : "\n"});
            text->runs.push_back({label, ShownText(*label)});
            lineHasText = true;
            // A link stands in the text and is an object of its own as well.
            if (const TWordLink* link = LinkOf(*label)) text->items.push_back({child, LinkInfo(*link, text->runs.back().text)});
            continue;
        }
        TAccessibleInfo info;
        if (auto note = itemNotes_.find(child); note != itemNotes_.end()) {
            info = note->second;
        } else if (const auto* icon = dynamic_cast<const TSIIcon*>(child)) {
            // A hidden text's label follows its icon.
            const TControl* next = i + 1 < count ? Controls(i + 1) : nullptr;
            info = icon->ReaderInfo(next && next->Tag() > 0 && next->Visible());
        } else {
            info = child->AccessibleInfo();
        }
        if (info.role == TAccessibleRole::None) continue;
        info.visible = child->Visible();
        text->items.push_back({child, std::move(info)});
    }
    accessibleText_ = std::move(text);
    accessibleTextBuiltFor_ = AccessibleTextGeneration();
    return accessibleText_.get();
}

TAccessibleInfo TSIEntryPoint::AccessibleInfo() const
{
    TAccessibleInfo info;
    info.role = TAccessibleRole::Button;
    info.name = "Entry point " + std::to_string(entryNumber_);
    info.pressable = true;
    return info;
}

TAccessibleInfo TSIIcon::ReaderInfo(bool textShown) const
{
    TAccessibleInfo info;
    info.role = TAccessibleRole::Button;
    info.pressable = true;
    if (kind_ == Icon_Sound) {
        info.name = "Sound: " + fileName_;
    } else {
        info.expandable = true;
        info.expanded = textShown;
        info.name = textShown ? "Hide hidden text" : "Show hidden text";
    }
    return info;
}

}  // namespace scrivet
