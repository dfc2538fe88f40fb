#pragma once
// The help viewer's window: a tool bar, a find bar shown on demand, the page in
// a Scrivet box, and a status line. Words naming other pages in the help
// folder open them; Back and Forward go through the pages seen, each where it
// was left and at its zoom; Next and Previous step through the page's sections
// from the top of the view.
#include <filesystem>
#include <memory>
#include <string>

#include "help_box.h"
#include "history.h"
#include "page_links.h"
#include "page_list.h"
#include "side_panel.h"
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/action.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/checkbox.h>
#include <scrivet/platform/controls/edit.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/panel.h>
#include <scrivet/platform/controls/popupmenu.h>
#include <scrivet/platform/controls/timer.h>

class THelpViewer : public scrivet::TForm {
public:
    explicit THelpViewer(scrivet::TComponent* owner);
    ~THelpViewer() override;

    // Opens the first page, whose folder becomes the help folder, and goes to
    // its entry point when one is given. A page that does not read leaves the
    // welcome page, with the reason in the status line; says whether it opened.
    bool OpenFirstPage(const std::filesystem::path& file, int entry = 0);
    // The built-in page, its links reaching the viewer's own pages.
    void OpenWelcome();

    // What following a link does: a word naming a page opens it, a web or
    // mail address goes to the desktop's browser or mail client.
    void FollowLink(const std::string& word);
    // The link a word of a page is, if any: a page name, missing when it
    // leads nowhere the viewer can open, or a web or mail address.
    std::optional<scrivet::TWordLink> LinkFor(std::string_view word) const;
    void GoBack() { Go(-1); }
    void GoForward() { Go(+1); }
    // Reads the page again, keeping the place in it.
    void Reload();
    // The section below, or above, the top of the view, put at the top.
    void NextSection() { StepSection(+1); }
    void PreviousSection() { StepSection(-1); }
    // Builds the page again at the box's width, the word at the top of the
    // view staying at the top; the viewer does it once a resize has settled.
    void Rewrap();

    // The find bar: Ctrl+F shows it, Escape closes it and clears the mark.
    void ShowFind();
    void CloseFind();
    // The next or the previous place of the find bar's text; the status line
    // says which of how many, or "Not found".
    void FindNext() { FindStep(+1); }
    void FindPrevious() { FindStep(-1); }
    bool FindBarShown() const { return findBar_->Visible(); }

    // F9 shows and hides the side panel: the contents, the index, and the
    // places a search across the pages found.
    void ToggleSidePanel();
    // Ctrl+Shift+F: the side panel's search field.
    void ShowSearch();
    // Searches every page of the help folder with the find options; the
    // status line says how many places on how many pages.
    void SearchPages(const std::string& text);
    THelpSidePanel* SidePanel() const { return side_; }

    // Home (Alt+Home): the page given as home, else the first page opened,
    // else the welcome page.
    void SetHome(const std::filesystem::path& page);
    void GoHome();
    // A page from outside the history (the Open dialog, a bookmark): one more
    // step in the help folder, or the first page of a new one.
    void OpenPage(const std::filesystem::path& file);
    // Ctrl+O: the desktop's dialog for a page file.
    void OpenPageDialog();
    // Ctrl+D: the page shown joins the bookmarks, kept in the user's
    // configuration folder; every page opened is a recent page there too.
    void AddBookmark();
    const TPageList& Bookmarks() const { return bookmarks_; }
    const TPageList& RecentPages() const { return recent_; }
    // The Bookmarks button's menu: bookmark this page, the bookmarks, the recent pages.
    std::vector<scrivet::TMenuItem> BookmarksMenu();
    void ShowBookmarksMenu();

    // Ctrl+P prints the page through the desktop's print dialog, laid out at
    // the printer's page width on sheets that cut no line; Ctrl+Shift+E writes
    // the same on A4 to a PDF file chosen in the desktop's save dialog.
    void PrintPage();
    void ExportPdf();
    bool ExportPdfTo(const std::string& path);
    scrivet::TEdit* FindEdit() const { return findEdit_; }
    scrivet::TCheckBox* MatchCase() const { return matchCase_; }
    scrivet::TCheckBox* WholeWords() const { return wholeWords_; }

    // The page's zoom in percent; a new page keeps the zoom in force.
    void SetZoom(int percent);
    void ZoomIn() { SetZoom(Box->Zoom() + scrivet::TScrivet::ZoomStep); }
    void ZoomOut() { SetZoom(Box->Zoom() - scrivet::TScrivet::ZoomStep); }
    void ZoomReset() { SetZoom(100); }
    void CopySelection() { Box->CopySelection(); }
    void SelectAll() { Box->SelectAll(); }

    std::string StatusText() const { return message_->Caption(); }
    std::string SectionText() const { return section_->Caption(); }
    const THistory& History() const { return history_; }
    // The page shown; empty for the welcome page.
    const std::filesystem::path& PagePath() const { return page_; }
    const THelpFolder& HelpFolder() const { return folder_; }

    THelpBox* Box = nullptr;

private:
    scrivet::TButton* AddButton(const std::string& caption, const std::string& hint, void (THelpViewer::*command)());
    // The buttons that fit the tool bar's width show; More lists the others.
    void LayOutToolBar();
    void ShowMoreMenu();
    scrivet::TAction* AddAction(scrivet::TShortCut key, std::vector<scrivet::TShortCut> more,
                                void (THelpViewer::*command)());
    void Status(const std::string& text) { message_->SetCaption(text); }
    // Puts a page (or, for an empty path, the welcome page) in the box; a file
    // that does not read leaves the page as it was and says why.
    bool ShowPage(const std::filesystem::path& file);
    void Build();
    bool Visit(const std::filesystem::path& file, int entry);
    void Go(int step);
    void RememberPlace();
    void RestorePlace(const THistoryEntry& entry);
    void UpdateButtons();
    std::filesystem::path PageFolder() const;

    // After the box built the page again by itself or for the viewer.
    void PageRebuilt();
    // The box shows the page at another zoom, by the viewer's keys or the box's own.
    void ZoomChanged();
    void FindStep(int step);
    void RestartFind();
    void StepSection(int step);
    // Puts the page's marker of that number at the top; says whether there is one.
    bool GoToEntry(int number);
    // The top of the view as sections count it: the marker last stepped to,
    // while the view has not moved since.
    int SectionReference() const;
    void UpdateSection();

    void RenameBitmap(scrivet::TComponent* sender, std::string& fileName);
    void IconClicked(const std::string& fileName);
    void HoverLink(const scrivet::TWordLink* link);
    // The page built again, at that width and whole, in a box of its own.
    scrivet::TScrivet& LayOutForPaper(int width);
    // A link of the side panel: a page of the help folder, at the place a search found.
    void OpenFromSide(const std::string& target, const TSearchHit* hit);

    scrivet::TPanel* toolBar_ = nullptr;
    scrivet::TPanel* findBar_ = nullptr;
    scrivet::TEdit* findEdit_ = nullptr;
    scrivet::TCheckBox* matchCase_ = nullptr;
    scrivet::TCheckBox* wholeWords_ = nullptr;
    scrivet::TAction* closeFind_ = nullptr;
    scrivet::TPanel* statusBar_ = nullptr;
    scrivet::TPanel* message_ = nullptr;
    scrivet::TPanel* section_ = nullptr;
    scrivet::TButton* back_ = nullptr;
    scrivet::TButton* forward_ = nullptr;
    scrivet::TTimer* settle_ = nullptr;
    scrivet::TButton* more_ = nullptr;
    THelpSidePanel* side_ = nullptr;
    std::string searchText_;
    std::filesystem::path home_;
    std::unique_ptr<scrivet::TScrivet> printBox_;
    TPageList bookmarks_{ViewerConfigFolder() / "bookmarks.txt", 200};
    TPageList recent_{ViewerConfigFolder() / "recent.txt", 10};
    struct TToolButton {
        scrivet::TButton* button;
        void (THelpViewer::*command)();
    };
    std::vector<TToolButton> toolButtons_;

    THelpFolder folder_;
    std::filesystem::path pagesFolder_;
    std::filesystem::path glyphsFolder_;
    std::filesystem::path page_;
    THistory history_;
    int builtWidth_ = -1;
    // The find going on: its text and options, how many places the page
    // holds, and which of them is marked (0 before the first).
    std::string findKey_;
    int findCount_ = 0;
    int findIndex_ = 0;
    int steppedTo_ = 0;
    int steppedPosition_ = -1;
    // What the status line shows of the link under the pointer.
    std::string hoverShown_;
};
