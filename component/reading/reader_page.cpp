// The page as a screen reader reads it: its words as one text and its other
// items as objects of their own, both in the order the content pass placed them.
#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/page_walker.h>
#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/textutil.h>
#include <scrivet/component/scrivet.h>

namespace scrivet {

namespace {
// The link's own name wins and the shown words only stand in for it. The description is the
// target, with the reason added for a missing one: target "a.txt" with an empty MissingWhy reads
// "a.txt (missing)".
TAccessibleInfo LinkInfo(const TWordLink& link, const std::string& shown)
{
    TAccessibleInfo info;
    info.role = TAccessibleRole::Link;
    info.name = link.Name.empty() ? shown : link.Name;
    info.description = link.Missing ? link.Target + " (" + (link.MissingWhy.empty() ? "missing" : link.MissingWhy) + ")"
                                    : link.Target;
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

// Gives none while the focus is outside the box, even if an item is still marked as focused, and
// none for an item that is a window control.
const TControl* TScrivet::AccessibleFocus() const
{
    const TControl* item = FocusedItem();
    return item && !item->IsWindowControl() && Focused() ? item : nullptr;
}

void TScrivet::NoteAccessibleItem(const TControl& item, TAccessibleInfo info) { itemNotes_[&item] = std::move(info); }

// Points into the box's own reader text, which a later call may rebuild in place, so views into it
// don't outlast a change of the page.
const TAccessibleText* TScrivet::AccessibleText() { return &ReadingText().Text(); }

// Created on first use and synced on each call, which costs little while the generation is
// unchanged. A rebuild calls ReaderInfoOf for items and links, so nothing there may ask for the
// reading text: the text already counts as built by then and would come back half filled.
TReaderText& TScrivet::ReadingText() const
{
    if (!readerText_) readerText_ = std::make_unique<TReaderText>();
    readerText_->Sync(*this);
    return *readerText_;
}

std::string TScrivet::ReaderText() const { return ReadingText().Text().all; }

// The first source that fits wins: link, note, icon, then the control's own info. child must be a
// valid child index.
TAccessibleInfo TScrivet::ReaderInfoOf(int child) const
{
    const TControl* c = Controls(child);
    if (const TWordLink* link = LinkOf(*c)) {
        const auto& label = static_cast<const TLabel&>(*c);
        return LinkInfo(*link, label.ShowAccelChar() ? StripAccelChar(label.CaptionView()).text : label.Caption());
    }
    // A note replaces everything the item would say of itself, but not a link's info, which has
    // returned already.
    if (auto note = itemNotes_.find(c); note != itemNotes_.end()) return note->second;
    if (const auto* icon = dynamic_cast<const TSIIcon*>(c)) {
        // A hidden text's label follows its icon.
        const TControl* next = child + 1 < ControlCount() ? Controls(child + 1) : nullptr;
        return icon->ReaderInfo(next && next->Tag() > 0 && next->Visible());
    }
    TAccessibleInfo info = c->AccessibleInfo();
    // An entry point numbered 3 before the words "The old house" reads "Entry point 3: The old
    // house"; with no word after it the name stays "Entry point 3".
    if (dynamic_cast<const TSIEntryPoint*>(c))
        if (const std::string words = SectionStart(child); !words.empty()) info.name += ": " + words;
    return info;
}

std::string TScrivet::SectionStart(int marker) const
{
    // The rest of the marker's markup line, or the next line's words when the
    // marker stands alone; a few words are a section's title.
    constexpr int MostWords = 8;
    std::string words;
    int count = 0;
    int wordsLine = -1;
    // Every return in the visitor is a bool, which is what lets WalkPage stop early. A marker that
    // is the last child gives an empty range and so an empty string.
    WalkPage(*this, marker + 1, ControlCount() - 1, [&](const TPageStep& step) {
        if (step.kind != TPageStepKind::Word) return true;
        if (wordsLine >= 0 && step.line != wordsLine) return false;
        const auto& label = static_cast<const TLabel&>(*step.control);
        if (!words.empty()) words += ' ';
        // Most captions hold no ampersand: they read as they stand.
        const std::string_view caption = label.CaptionView();
        if (label.ShowAccelChar() && caption.find('&') != std::string_view::npos)
            words += TrimSpaces(StripAccelChar(caption).text);
        else
            words += TrimSpaces(caption);
        wordsLine = step.line;
        // The eighth word is still added, then 8 < 8 is false and the walk ends.
        return ++count < MostWords;
    });
    return words;
}

TAccessibleInfo TSIEntryPoint::AccessibleInfo() const
{
    TAccessibleInfo info;
    info.role = TAccessibleRole::Button;
    info.name = "Entry point " + std::to_string(entryNumber_);
    info.pressable = true;
    return info;
}

// textShown matters only for icons that aren't sounds; a sound has no expanded state.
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
