#pragma once
// The side panel (F9): the help folder's contents as a tree, its index as a
// list narrowed by a filter field, and the places a search across its pages
// found as links on a page box of its own. Arrows move in the tree and the
// list, Return or a click opens; a screen reader reads a tree, a list and a
// document of links.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "help_contents.h"
#include "page_search.h"
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/edit.h>
#include <scrivet/platform/controls/listbox.h>
#include <scrivet/platform/controls/panel.h>
#include <scrivet/platform/controls/treeview.h>

class THelpSidePanel : public scrivet::TPanel {
public:
    enum class TMode { Contents, Index, Search };
    // A link of the list followed: a target relative to the help folder, and
    // for a search's place, the place.
    using TOpenEvent = std::function<void(const std::string& target, const TSearchHit* hit)>;

    explicit THelpSidePanel(scrivet::TComponent* owner);

    void SetOnOpen(TOpenEvent handler) { onOpen_ = std::move(handler); }
    // The find options in force, asked when Return in the field searches.
    void SetOnSearch(std::function<void(const std::string& text)> handler) { onSearch_ = std::move(handler); }
    // The folder whose contents, index and pages the panel lists.
    void SetFolder(const std::filesystem::path& folder);
    // The page shown, relative to the folder: its contents entry is in bold,
    // and current unless an entry of that page already is.
    void SetCurrentPage(const std::string& page);

    TMode Mode() const { return mode_; }
    void ShowMode(TMode mode);
    // Searches every page of the folder for the text and lists the places;
    // says how many it found.
    std::string Search(const std::string& text, TSearchOptions options);
    const std::vector<TSearchHit>& Hits() const { return hits_; }
    const std::vector<TContentsEntry>& Contents() const { return contents_; }
    const std::vector<TKeyword>& ShownKeywords() const { return shownKeywords_; }

    scrivet::TEdit* Field() const { return field_; }
    scrivet::TTreeView* ContentsTree() const { return contentsTree_; }
    scrivet::TListBox* IndexList() const { return indexList_; }
    // The search's places.
    scrivet::TScrivet* List() const { return list_; }
    // Where the keys go when the panel opens: the tree, or the field.
    void FocusFirst();

private:
    scrivet::TButton* AddTab(const std::string& caption, int slot, TMode mode);
    void Rebuild();
    void ShowCurrentPage();
    void Open(const std::string& target);
    // A line of the search's places that is one link to the place.
    std::string PlaceLine(const TSearchHit& hit, std::size_t place);
    void FieldChanged();

    scrivet::TPanel* header_ = nullptr;
    scrivet::TEdit* field_ = nullptr;
    scrivet::TTreeView* contentsTree_ = nullptr;
    scrivet::TListBox* indexList_ = nullptr;
    scrivet::TScrivet* list_ = nullptr;
    TMode mode_ = TMode::Contents;
    std::filesystem::path folder_;
    std::string currentPage_;
    std::vector<TContentsEntry> contents_;
    std::vector<TKeyword> keywords_;
    std::vector<TKeyword> shownKeywords_;
    TPageSearch search_;
    bool searchLoaded_ = false;
    std::string searchText_;
    TSearchOptions searchOptions_;
    std::vector<TSearchHit> hits_;
    // Each link's shown text and the place of hits_ it leads to.
    std::map<std::string, std::size_t> places_;
    TOpenEvent onOpen_;
    std::function<void(const std::string& text)> onSearch_;
};
