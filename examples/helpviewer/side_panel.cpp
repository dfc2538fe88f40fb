/*
 * Shows three views in one area under a row of tabs, and hands whatever the reader opens to
 * onOpen_. ShowMode decides which view is visible; Rebuild carries the panel's data into the
 * controls, so it follows each change to contents_, shownKeywords_ or hits_. Rows of the tree and
 * the index are positions in contents_ and shownKeywords_, while a search link is found by its
 * shown text in places_, which gives a position in hits_. The pages themselves are read only at
 * the first search of a folder.
 */
#include "side_panel.h"

#include <algorithm>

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
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back over them:
        // with a three-byte character starting at byte 149, byte 150 is its second and the cut
        // moves to 149.
        std::size_t cut = MostShown;
        while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
        word.resize(cut);
    }
    return word;
}

// The text as words of markup, shown as plain text.
std::string AsPlainWords(const std::string& text)
{
    // AsOneWord drops the braces and bars, so text from a page cannot act as markup here;
    // underscores the text had itself become spaces too.
    std::string words = AsOneWord(text);
    for (char& c : words)
        if (c == '_') c = ' ';
    return words;
}

// A contents entry's page, without its entry point.
std::string PageOf(const std::string& target) { return target.substr(0, target.find('#')); }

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
    // The field starts at 34, the height of the header with one row, and so needs the 64 that
    // ShowMode gives the header with two. Its width, 3 * 74 + 2 * 4 = 230, spans the three tabs.
    field_->SetBounds(Gap, RowHeight + Gap, 3 * TabWidth + 2 * Gap, RowHeight - 6);
    field_->SetVisible(false);
    field_->SetOnChange([this](TComponent*) { FieldChanged(); });
    field_->SetOnKeyDown([this](TComponent*, uint16_t& key, TShiftState) {
        if (key == VK_DOWN) {
            // Down leaves the field for what it narrows or found.
            key = 0;
            // The test is on shownKeywords_ and not on the list, which holds a line of explanation
            // when no keyword is shown.
            if (mode_ == TMode::Index && !shownKeywords_.empty()) {
                if (indexList_->ItemIndex() < 0) indexList_->SetItemIndex(0);
                indexList_->SetFocus();
            } else if (mode_ == TMode::Search) {
                list_->SetFocus();
            }
            return;
        }
        if (key != VK_RETURN) return;
        key = 0;
        if (mode_ == TMode::Search) {
            const std::string text = field_->Text();
            if (onSearch_) onSearch_(text);
        } else if (!shownKeywords_.empty()) {
            // With nothing selected the index is -1, and Return opens the first keyword.
            const int current = std::max(indexList_->ItemIndex(), 0);
            Open(shownKeywords_.at(static_cast<std::size_t>(current)).target);
        }
    });
    contentsTree_ = new TTreeView(this);
    contentsTree_->SetParent(this);
    contentsTree_->SetAlign(alClient);
    contentsTree_->SetAccessibleName("Contents");
    contentsTree_->SetOnOpen([this](TComponent*, int index) {
        // The cast turns a negative index into a huge one, so one comparison rejects both that and
        // the "No pages" row of an empty contents.
        if (static_cast<std::size_t>(index) < contents_.size()) Open(contents_[static_cast<std::size_t>(index)].target);
    });
    indexList_ = new TListBox(this);
    indexList_->SetParent(this);
    indexList_->SetAlign(alClient);
    indexList_->SetAccessibleName("Index");
    indexList_->SetVisible(false);
    indexList_->SetOnOpen([this](TComponent*, int index) {
        if (static_cast<std::size_t>(index) < shownKeywords_.size())
            Open(shownKeywords_[static_cast<std::size_t>(index)].target);
    });
    indexList_->SetOnKeyDown([this](TComponent*, uint16_t& key, TShiftState) {
        // Up from the first keyword goes back to the filter.
        if (key != VK_UP || indexList_->ItemIndex() > 0) return;
        key = 0;
        field_->SetFocus();
    });
    list_ = new TScrivet(this);
    list_->SetParent(this);
    list_->SetAlign(alClient);
    list_->SetAccessibleName("Search results");
    list_->SetVisible(false);
    list_->SetSelectEnable(false);
    list_->SetClickEnable(false);
    list_->SetOnLinkQuery([this](TComponent*, std::string_view word) -> std::optional<TWordLink> {
        const std::string key(word);
        // The link's target is its own shown text; the click handler looks it up in places_ again.
        if (places_.contains(key)) return TWordLink{key, false};
        return std::nullopt;
    });
    list_->SetOnLinkClick([this](TComponent*, const TWordLink& link) {
        if (!onOpen_) return;
        // From a copy: opening a page may rebuild this list.
        if (auto found = places_.find(link.Target); found != places_.end()) {
            const TSearchHit hit = hits_.at(found->second);
            onOpen_(hit.page, &hit);
        }
    });
}

// The header must exist before this is called. Slot 2, for example, starts at 4 + 2 * 78 = 160.
// The click shows the mode before it moves the focus, as FocusFirst goes by mode_.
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

void THelpSidePanel::Open(const std::string& target)
{
    // From a copy: opening a page may set the lists anew.
    const std::string opened = target;
    if (onOpen_) onOpen_(opened, nullptr);
}

void THelpSidePanel::SetFolder(const fs::path& folder)
{
    // The same folder again keeps everything, including the pages already read for searching.
    if (folder == folder_) return;
    folder_ = folder;
    contents_ = ReadContents(folder);
    keywords_ = ReadKeywords(folder);
    // Only in Index mode is the field's text a filter; in Search mode it is the text to search
    // for.
    shownKeywords_ = FilterKeywords(keywords_, mode_ == TMode::Index ? field_->Text() : "");
    // The next Search reads the new folder's pages.
    searchLoaded_ = false;
    hits_.clear();
    Rebuild();
}

void THelpSidePanel::SetCurrentPage(const std::string& page)
{
    if (page == currentPage_) return;
    currentPage_ = page;
    ShowCurrentPage();
}

void THelpSidePanel::ShowCurrentPage()
{
    // An entry naming exactly the page wins over one naming a section of it: for a.txt, with
    // entries a.txt#2 and a.txt, the second is highlighted. The first section found serves only
    // when no exact entry exists; -1 means no entry at all.
    int highlighted = -1;
    for (std::size_t i = 0; i < contents_.size() && highlighted < 0; ++i)
        if (contents_[i].target == currentPage_) highlighted = static_cast<int>(i);
    for (std::size_t i = 0; i < contents_.size() && highlighted < 0; ++i)
        if (PageOf(contents_[i].target) == currentPage_) highlighted = static_cast<int>(i);
    contentsTree_->SetHighlighted(highlighted);
    // A section of the page opened from the tree stays current.
    const auto selected = static_cast<std::size_t>(contentsTree_->Selected());
    if (highlighted >= 0 && (selected >= contents_.size() || PageOf(contents_[selected].target) != currentPage_))
        contentsTree_->SetSelected(highlighted);
}

void THelpSidePanel::ShowMode(TMode mode)
{
    // Set before the field's text below, so that FieldChanged, if the new text sets it off,
    // already sees the new mode.
    mode_ = mode;
    const bool field = mode != TMode::Contents;
    field_->SetVisible(field);
    field_->SetAccessibleName(mode == TMode::Search ? "Search all pages" : "Filter the index");
    // The last text searched for comes back with its results, while the index filter starts empty,
    // which is why the whole keyword list is shown below.
    field_->SetText(mode == TMode::Search ? searchText_ : "");
    header_->SetHeight(RowHeight * (field ? 2 : 1) + Gap);
    contentsTree_->SetVisible(mode == TMode::Contents);
    indexList_->SetVisible(mode == TMode::Index);
    list_->SetVisible(mode == TMode::Search);
    if (mode == TMode::Index) {
        shownKeywords_ = keywords_;
        Rebuild();
    }
    if (mode == TMode::Search) Rebuild();
}

void THelpSidePanel::FocusFirst()
{
    if (!Visible()) return;
    if (mode_ != TMode::Contents) {
        field_->SetFocus();
        return;
    }
    // The arrows start from the page shown.
    if (contentsTree_->Selected() < 0) contentsTree_->SetSelected(std::max(contentsTree_->Highlighted(), 0));
    contentsTree_->SetFocus();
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
    // ShowMode rebuilds the list itself and puts searchText_ into the field, so hits_ and
    // searchText_ must be set by now.
    if (mode_ != TMode::Search) ShowMode(TMode::Search);
    else Rebuild();
    std::size_t pages = 0;
    // Find returns the places page by page, so a change of name marks a new page: places on a, a
    // and b give "3 places on 2 pages".
    for (std::size_t i = 0; i < hits_.size(); ++i)
        if (i == 0 || hits_[i].page != hits_[i - 1].page) ++pages;
    if (hits_.empty()) return "Not found on any page";
    return std::to_string(hits_.size()) + (hits_.size() == 1 ? " place on " : " places on ") + std::to_string(pages) +
           (pages == 1 ? " page" : " pages");
}

std::string THelpSidePanel::PlaceLine(const TSearchHit& hit, std::size_t place)
{
    const std::string where = hit.title + ", line " + std::to_string(hit.line + 1);
    // A first place on line index 11 of "Keys" becomes Keys,_line_12; another on that line, at
    // index 4 of hits_, becomes Keys,_line_12_(5). The underscores hold the caption together as
    // one link, and Shown gives the form the link query asks with.
    std::string word = AsOneWord(where);
    // Two places of one line would be one link: the later ones are told apart by number.
    if (places_.contains(Shown(word))) word = AsOneWord(where + " (" + std::to_string(place + 1) + ")");
    places_[Shown(word)] = place;
    return "{fontcolor=blue}" + word + "{fontcolor=n}";
}

void THelpSidePanel::Rebuild()
{
    std::vector<TTreeItem> entries;
    for (const TContentsEntry& entry : contents_)
        entries.push_back({.level = entry.level, .text = entry.title.empty() ? entry.target : entry.title});
    // An empty tree or list would say nothing: a line that opens nothing says why.
    if (entries.empty()) entries.push_back({.text = "No pages"});
    // Replaced only when different, so typing in the index filter leaves the tree alone.
    if (entries != contentsTree_->Items()) {
        contentsTree_->SetItems(std::move(entries));
        ShowCurrentPage();
    }
    std::vector<std::string> keywords;
    for (const TKeyword& keyword : shownKeywords_) keywords.push_back(keyword.keyword);
    if (keywords.empty()) keywords.push_back(keywords_.empty() ? "This help has no index" : "No keyword holds that");
    if (keywords != indexList_->Items()) indexList_->SetItems(std::move(keywords));
    if (mode_ != TMode::Search) return;
    // Emptied before any PlaceLine call, which would otherwise take links of the previous search
    // for duplicates. Outside Search mode the places stay as they were until ShowMode comes back
    // to them and rebuilds.
    places_.clear();
    TStringList& lines = list_->Lines();
    lines.Clear();
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        lines.Add(PlaceLine(hits_[i], i));
        lines.Add("  " + AsPlainWords(hits_[i].text));
    }
    list_->SetContents();
}
