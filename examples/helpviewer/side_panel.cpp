#include "side_panel.h"

#include <scrivet/platform/base/keys.h>

using namespace scrivet;
namespace fs = std::filesystem;

namespace {
constexpr int TabWidth = 74;
constexpr int RowHeight = 30;
constexpr int Gap = 4;
// What of a title or a line a list shows: room for its commands in a markup line.
constexpr std::size_t MostShown = 150;

// The text as one word of markup: no braces or bars, spaces as underscores,
// cut at a character's start.
std::string AsOneWord(const std::string& text)
{
    std::string word;
    for (char c : text) {
        if (c == '{' || c == '}' || c == '|') continue;
        word += c == ' ' ? '_' : c;
    }
    if (word.size() > MostShown) {
        std::size_t cut = MostShown;
        while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
        word.resize(cut);
    }
    return word;
}

// The text as words of markup, shown as plain text.
std::string AsPlainWords(const std::string& text)
{
    std::string words = AsOneWord(text);
    for (char& c : words)
        if (c == '_') c = ' ';
    return words;
}

// A word's caption, as the box asks the link query with it.
std::string Shown(const std::string& word)
{
    std::string shown = word;
    for (char& c : shown)
        if (c == '_') c = ' ';
    return shown;
}
}  // namespace

THelpSidePanel::THelpSidePanel(TComponent* owner) : TPanel(owner)
{
    SetBevelOuter(bvNone);
    SetAccessibleRole(TAccessibleRole::Pane);
    SetAccessibleName("Contents and index");
    header_ = new TPanel(this);
    header_->SetParent(this);
    header_->SetBevelOuter(bvNone);
    header_->SetAlign(alTop);
    header_->SetHeight(RowHeight + Gap);
    AddTab("Contents", 0, TMode::Contents);
    AddTab("Index", 1, TMode::Index);
    AddTab("Search", 2, TMode::Search);
    field_ = new TEdit(this);
    field_->SetParent(header_);
    field_->SetBounds(Gap, RowHeight + Gap, 3 * TabWidth + 2 * Gap, RowHeight - 6);
    field_->SetVisible(false);
    field_->SetOnChange([this](TComponent*) { FieldChanged(); });
    field_->SetOnKeyDown([this](TComponent*, uint16_t& key, TShiftState) {
        if (key != VK_RETURN) return;
        key = 0;
        if (mode_ == TMode::Search) {
            const std::string text = field_->Text();
            if (onSearch_) onSearch_(text);
        } else if (!shownKeywords_.empty() && onOpen_) {
            const std::string target = shownKeywords_.front().target;
            onOpen_(target, nullptr);
        }
    });
    list_ = new TScrivet(this);
    list_->SetParent(this);
    list_->SetAlign(alClient);
    list_->SetSelectEnable(false);
    list_->SetClickEnable(false);
    list_->SetOnLinkQuery([this](TComponent*, std::string_view word) -> std::optional<TWordLink> {
        const std::string key(word);
        if (auto found = targets_.find(key); found != targets_.end()) return TWordLink{found->second, false};
        if (auto found = places_.find(key); found != places_.end()) return TWordLink{key, false};
        return std::nullopt;
    });
    list_->SetOnLinkClick([this](TComponent*, const TWordLink& link) {
        if (!onOpen_) return;
        // From copies: opening a page may rebuild this list.
        if (auto found = places_.find(link.Target); found != places_.end()) {
            const TSearchHit hit = hits_.at(found->second);
            onOpen_(hit.page, &hit);
        } else {
            const std::string target = link.Target;
            onOpen_(target, nullptr);
        }
    });
}

TButton* THelpSidePanel::AddTab(const std::string& caption, int slot, TMode mode)
{
    auto* tab = new TButton(this);
    tab->SetParent(header_);
    tab->SetBounds(Gap + slot * (TabWidth + Gap), Gap, TabWidth, RowHeight - Gap);
    tab->SetCaption(caption);
    tab->SetOnClick([this, mode](TComponent*) {
        ShowMode(mode);
        FocusFirst();
    });
    return tab;
}

void THelpSidePanel::SetFolder(const fs::path& folder)
{
    if (folder == folder_) return;
    folder_ = folder;
    contents_ = ReadContents(folder);
    keywords_ = ReadKeywords(folder);
    shownKeywords_ = FilterKeywords(keywords_, mode_ == TMode::Index ? field_->Text() : "");
    searchLoaded_ = false;
    hits_.clear();
    Rebuild();
}

void THelpSidePanel::SetCurrentPage(const std::string& page)
{
    if (page == currentPage_) return;
    currentPage_ = page;
    if (mode_ == TMode::Contents) Rebuild();
}

void THelpSidePanel::ShowMode(TMode mode)
{
    mode_ = mode;
    const bool field = mode != TMode::Contents;
    field_->SetVisible(field);
    field_->SetAccessibleName(mode == TMode::Search ? "Search all pages" : "Filter the index");
    field_->SetText(mode == TMode::Search ? searchText_ : "");
    header_->SetHeight(RowHeight * (field ? 2 : 1) + Gap);
    if (mode == TMode::Index) shownKeywords_ = keywords_;
    Rebuild();
}

void THelpSidePanel::FocusFirst()
{
    if (!Visible()) return;
    if (mode_ == TMode::Contents)
        list_->SetFocus();
    else
        field_->SetFocus();
}

void THelpSidePanel::FieldChanged()
{
    if (mode_ != TMode::Index) return;
    // The list narrows as the reader types.
    shownKeywords_ = FilterKeywords(keywords_, field_->Text());
    Rebuild();
}

std::string THelpSidePanel::Search(const std::string& text, TSearchOptions options)
{
    if (!searchLoaded_) {
        search_.Load(folder_);
        searchLoaded_ = true;
    }
    searchText_ = text;
    searchOptions_ = options;
    hits_ = search_.Find(text, options);
    if (mode_ != TMode::Search) ShowMode(TMode::Search);
    else Rebuild();
    std::size_t pages = 0;
    for (std::size_t i = 0; i < hits_.size(); ++i)
        if (i == 0 || hits_[i].page != hits_[i - 1].page) ++pages;
    if (hits_.empty()) return "Not found on any page";
    return std::to_string(hits_.size()) + (hits_.size() == 1 ? " place on " : " places on ") + std::to_string(pages) +
           (pages == 1 ? " page" : " pages");
}

std::string THelpSidePanel::LinkLine(const std::string& text, const std::string& target, int indent, bool bold)
{
    std::string word = AsOneWord(text.empty() ? target : text);
    // Two links of one text would be one: the later ones are told apart by number.
    std::string shown = Shown(word);
    for (int n = 2; targets_.contains(shown) || places_.contains(shown); ++n)
        shown = Shown(word = AsOneWord(text) + "_(" + std::to_string(n) + ")");
    targets_[shown] = target;
    std::string line(static_cast<std::size_t>(2 * indent), ' ');
    line += bold ? "{fontstyle=b}{fontcolor=blue}" + word + "{fontcolor=n}{fontstyle=n}"
                 : "{fontcolor=blue}" + word + "{fontcolor=n}";
    return line;
}

void THelpSidePanel::Rebuild()
{
    targets_.clear();
    places_.clear();
    TStringList& lines = list_->Lines();
    lines.Clear();
    switch (mode_) {
    case TMode::Contents:
        list_->SetAccessibleName("Contents");
        for (const TContentsEntry& entry : contents_)
            lines.Add(LinkLine(entry.title, entry.target, entry.level, entry.target == currentPage_));
        if (contents_.empty()) lines.Add("No pages");
        break;
    case TMode::Index:
        list_->SetAccessibleName("Index");
        for (const TKeyword& keyword : shownKeywords_) lines.Add(LinkLine(keyword.keyword, keyword.target, 0, false));
        if (shownKeywords_.empty()) lines.Add(keywords_.empty() ? "This help has no index" : "No keyword holds that");
        break;
    case TMode::Search:
        list_->SetAccessibleName("Search results");
        for (std::size_t i = 0; i < hits_.size(); ++i) {
            const TSearchHit& hit = hits_[i];
            std::string word = AsOneWord(hit.title + ", line " + std::to_string(hit.line + 1));
            if (places_.contains(Shown(word))) word = AsOneWord(hit.title + ", line " + std::to_string(hit.line + 1) +
                                                                " (" + std::to_string(i + 1) + ")");
            places_[Shown(word)] = i;
            lines.Add("{fontcolor=blue}" + word + "{fontcolor=n}");
            lines.Add("  " + AsPlainWords(hit.text));
        }
        break;
    }
    list_->SetContents();
}
