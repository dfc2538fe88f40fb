#include "help_viewer.h"

#include <algorithm>
#include <vector>

#include "welcome_page.h"
#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/controls/popupmenu.h>
#include <scrivet/platform/controls/web_address.h>
#include <scrivet/platform/graphics/render.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/storage/files.h>

using namespace scrivet;
namespace fs = std::filesystem;

namespace {
constexpr int ButtonWidth = 70;
constexpr int ButtonHeight = 26;
constexpr int Gap = 4;
// How long the box keeps one size before the page is built again for it.
constexpr int SettleMilliseconds = 150;
constexpr int SideWidth = 250;

fs::path ExeFolder() { return fs::path(Application->ExeName()).parent_path(); }

// The first of the folders that holds the name, or none.
fs::path FindBeside(const std::vector<fs::path>& folders, const std::string& name)
{
    for (const fs::path& folder : folders) {
        std::error_code ec;
        if (fs::exists(folder / name, ec)) return fs::weakly_canonical(folder / name, ec);
    }
    return {};
}

std::vector<TSIEntryPoint*> Markers(const TScrivet& box)
{
    std::vector<TSIEntryPoint*> markers;
    for (int i = 0; i < box.ControlCount(); ++i)
        if (auto* m = dynamic_cast<TSIEntryPoint*>(box.Controls(i))) markers.push_back(m);
    return markers;
}
}  // namespace

THelpViewer::THelpViewer(TComponent* owner) : TForm(owner)
{
    SetBounds(100, 100, 640, 480);
    SetCaption("Scrivet Help");
    // The viewer's pages and the icons' glyphs: beside the program in its build
    // folder, or in the share folder of the prefix it was installed to.
    pagesFolder_ = FindBeside({ExeFolder(), ExeFolder() / ".." / "share" / "scrivet-help"}, "pages");
    glyphsFolder_ = FindBeside({ExeFolder() / "glyphs", ExeFolder() / ".." / "share" / "scrivet"}, "sound")
                        .parent_path();

    toolBar_ = new TPanel(this);
    toolBar_->SetParent(this);
    toolBar_->SetBevelOuter(bvNone);
    toolBar_->SetHeight(ButtonHeight + 2 * Gap);
    toolBar_->SetAlign(alTop);
    toolBar_->SetAccessibleRole(TAccessibleRole::ToolBar);
    toolBar_->SetAccessibleName("Tool bar");
    back_ = AddButton("Back", "Back to the page before (Alt+Left)", &THelpViewer::GoBack);
    forward_ = AddButton("Forward", "Forward again (Alt+Right)", &THelpViewer::GoForward);
    AddButton("Reload", "Read the page again (F5)", &THelpViewer::Reload);
    AddButton("Previous", "The section above", &THelpViewer::PreviousSection);
    AddButton("Next", "The section below", &THelpViewer::NextSection);
    AddButton("Find", "Find on the page (Ctrl+F)", &THelpViewer::ShowFind);
    AddButton("Zoom out", "Smaller (Ctrl+Minus)", &THelpViewer::ZoomOut);
    AddButton("Zoom in", "Larger (Ctrl+Plus)", &THelpViewer::ZoomIn);
    AddButton("Bookmarks", "Bookmarks and recent pages (Ctrl+D bookmarks this one)", &THelpViewer::ShowBookmarksMenu);
    // What a narrow window has no room for is in a menu at the tool bar's end.
    more_ = new TButton(this);
    more_->SetParent(toolBar_);
    more_->SetCaption("More");
    more_->SetHint("The tool bar's other buttons");
    more_->SetVisible(false);
    more_->SetOnClick([this](TComponent*) { ShowMoreMenu(); });
    toolBar_->SetOnResize([this](TComponent*) { LayOutToolBar(); });
    // The bar took the form's width when it was aligned, before it listened.
    LayOutToolBar();

    // Below the tool bar while shown: the text, its two options, and Close.
    findBar_ = new TPanel(this);
    findBar_->SetParent(this);
    findBar_->SetBevelOuter(bvNone);
    findBar_->SetVisible(false);
    findBar_->SetHeight(ButtonHeight + 2 * Gap);
    findBar_->SetAlign(alTop);
    findBar_->SetAccessibleRole(TAccessibleRole::ToolBar);
    findBar_->SetAccessibleName("Find bar");
    findEdit_ = new TEdit(this);
    findEdit_->SetAccessibleName("Find");
    findEdit_->SetParent(findBar_);
    findEdit_->SetBounds(Gap, Gap + 1, 220, ButtonHeight - 2);
    findEdit_->SetOnChange([this](TComponent*) { RestartFind(); });
    findEdit_->SetOnKeyDown([this](TComponent*, uint16_t& key, TShiftState shift) {
        if (key != VK_RETURN) return;
        FindStep(shift.Contains(ssShift) ? -1 : +1);
        key = 0;
    });
    matchCase_ = new TCheckBox(this);
    matchCase_->SetParent(findBar_);
    matchCase_->SetBounds(236, Gap + 4, 100, 20);
    matchCase_->SetCaption("Match case");
    matchCase_->SetOnClick([this](TComponent*) { RestartFind(); });
    wholeWords_ = new TCheckBox(this);
    wholeWords_->SetParent(findBar_);
    wholeWords_->SetBounds(340, Gap + 4, 110, 20);
    wholeWords_->SetCaption("Whole words");
    wholeWords_->SetOnClick([this](TComponent*) { RestartFind(); });
    auto* closeFind = new TButton(this);
    closeFind->SetParent(findBar_);
    closeFind->SetBounds(456, Gap, ButtonWidth, ButtonHeight);
    closeFind->SetCaption("Close");
    closeFind->SetOnClick([this](TComponent*) { CloseFind(); });

    statusBar_ = new TPanel(this);
    statusBar_->SetParent(this);
    statusBar_->SetBevelOuter(bvNone);
    statusBar_->SetHeight(22);
    statusBar_->SetAlign(alBottom);
    statusBar_->SetAccessibleRole(TAccessibleRole::StatusBar);
    statusBar_->SetAccessibleName("Status");
    section_ = new TPanel(this);
    section_->SetParent(statusBar_);
    section_->SetBevelOuter(bvLowered);
    section_->SetWidth(130);
    section_->SetAlign(alRight);
    message_ = new TPanel(this);
    message_->SetParent(statusBar_);
    message_->SetBevelOuter(bvLowered);
    message_->SetAlignment(taLeftJustify);
    message_->SetAlign(alClient);
    // A reader hears each message as it comes, the find's count among them.
    message_->SetAccessibleRole(TAccessibleRole::Notification);

    // The side panel, at the left of the page while shown.
    side_ = new THelpSidePanel(this);
    side_->SetParent(this);
    side_->SetAlign(alLeft);
    side_->SetWidth(SideWidth);
    side_->SetVisible(false);
    side_->SetOnOpen([this](const std::string& target, const TSearchHit* hit) { OpenFromSide(target, hit); });
    side_->SetOnSearch([this](const std::string& text) { SearchPages(text); });

    Box = new THelpBox(this);
    Box->SetParent(this);
    Box->SetAlign(alClient);
    Box->SetShowEntryPoints(true);
    // Help pages hold long paragraphs; the viewer shows them whole.
    Box->SetLineLimit(0);
    Box->SetOnLinkQuery([this](TComponent*, std::string_view word) { return LinkFor(word); });
    Box->SetOnLinkClick([this](TComponent*, const TWordLink& link) { FollowLink(link.Target); });
    Box->SetOnHoverLink([this](const TWordLink* link) { HoverLink(link); });
    Box->SetOnIconClick([this](TComponent*, TSIIconType, const std::string& fileName) { IconClicked(fileName); });
    Box->SetFullBMPPathPrompt([this](TComponent* sender, std::string& fileName) { RenameBitmap(sender, fileName); });
    Box->SetOnScroll([this](TComponent*) { UpdateSection(); });
    Box->SetOnZoomed([this] { ZoomChanged(); });

    // Every pixel of a drag resizes the box; the page follows once it rests.
    settle_ = new TTimer(this);
    settle_->SetEnabled(false);
    settle_->SetInterval(SettleMilliseconds);
    settle_->SetOnTimer([this](TComponent*) {
        settle_->SetEnabled(false);
        Rewrap();
    });
    Box->SetOnResize([this](TComponent*) {
        settle_->SetEnabled(false);
        settle_->SetEnabled(true);
    });

    AddAction(ShortCut(VK_LEFT, {ssAlt}), {ShortCut(VK_BACK)}, &THelpViewer::GoBack);
    AddAction(ShortCut(VK_RIGHT, {ssAlt}), {}, &THelpViewer::GoForward);
    AddAction(ShortCut(VK_F1 + 4), {ShortCut('R', {ssCtrl})}, &THelpViewer::Reload);
    AddAction(ShortCut('F', {ssCtrl}), {}, &THelpViewer::ShowFind);
    AddAction(ShortCut('F', {ssCtrl, ssShift}), {}, &THelpViewer::ShowSearch);
    AddAction(ShortCut(VK_F1 + 8), {}, &THelpViewer::ToggleSidePanel);
    AddAction(ShortCut(VK_HOME, {ssAlt}), {}, &THelpViewer::GoHome);
    AddAction(ShortCut('O', {ssCtrl}), {}, &THelpViewer::OpenPageDialog);
    AddAction(ShortCut('D', {ssCtrl}), {}, &THelpViewer::AddBookmark);
    AddAction(ShortCut('W', {ssCtrl}), {}, &THelpViewer::Close);
    AddAction(ShortCut('P', {ssCtrl}), {}, &THelpViewer::PrintPage);
    AddAction(ShortCut('E', {ssCtrl, ssShift}), {}, &THelpViewer::ExportPdf);
    AddAction(ShortCut(VK_F1 + 2), {}, &THelpViewer::FindNext);
    AddAction(ShortCut(VK_F1 + 2, {ssShift}), {}, &THelpViewer::FindPrevious);
    // Escape is the box's own (it clears the selection) while no find bar shows.
    closeFind_ = AddAction(ShortCut(VK_ESCAPE), {}, &THelpViewer::CloseFind);
    closeFind_->SetEnabled(false);
    AddAction(ShortCut(VK_OEM_PLUS, {ssCtrl}), {ShortCut(VK_ADD, {ssCtrl})}, &THelpViewer::ZoomIn);
    AddAction(ShortCut(VK_OEM_MINUS, {ssCtrl}), {ShortCut(VK_SUBTRACT, {ssCtrl})}, &THelpViewer::ZoomOut);
    AddAction(ShortCut('0', {ssCtrl}), {}, &THelpViewer::ZoomReset);
    // Whatever has the focus in the window, except a text field, which copies its own.
    AddAction(ShortCut('C', {ssCtrl}), {}, &THelpViewer::CopySelection);
    AddAction(ShortCut('A', {ssCtrl}), {}, &THelpViewer::SelectAll);

    // Messages of the page (a line that fails, a picture that does not load)
    // go to the status line rather than one dialog each.
    Application->SetMessagePresenter([this](const std::string& message) { Status(message); });
    bookmarks_.Load();
    recent_.Load();
    // A page file dropped on the window opens as the Open dialog's would.
    SetOnDropFiles([this](TComponent*, const std::vector<std::string>& files) { OpenPage(files.front()); });
    UpdateButtons();
    // A reader opens the viewer to read: the keys scroll the page at once,
    // rather than reaching the tool bar's first button.
    Box->SetFocus();
}

THelpViewer::~THelpViewer()
{
    if (Application) Application->SetMessagePresenter(nullptr);
}

TButton* THelpViewer::AddButton(const std::string& caption, const std::string& hint, void (THelpViewer::*command)())
{
    auto* button = new TButton(this);
    button->SetParent(toolBar_);
    const int slot = static_cast<int>(toolButtons_.size());
    button->SetBounds(Gap + slot * (ButtonWidth + Gap), Gap, ButtonWidth, ButtonHeight);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetOnClick([this, command](TComponent*) { (this->*command)(); });
    toolButtons_.push_back({button, command});
    return button;
}

void THelpViewer::LayOutToolBar()
{
    const int width = toolBar_->Width();
    const int count = static_cast<int>(toolButtons_.size());
    const auto rightOf = [](int slots) { return Gap + slots * (ButtonWidth + Gap); };
    // Every button when all fit; else as many as leave room for More.
    int shown = count;
    if (rightOf(count) > width) shown = std::max(0, (width - Gap) / (ButtonWidth + Gap) - 1);
    for (int i = 0; i < count; ++i) toolButtons_[i].button->SetVisible(i < shown);
    more_->SetBounds(rightOf(shown), Gap, ButtonWidth, ButtonHeight);
    more_->SetVisible(shown < count);
}

void THelpViewer::ShowMoreMenu()
{
    std::vector<TMenuItem> items;
    for (const TToolButton& tool : toolButtons_) {
        if (tool.button->Visible()) continue;
        items.push_back({tool.button->Caption(), tool.button->Enabled(), [this, command = tool.command] { (this->*command)(); }});
    }
    PopupMenu(*more_, {0, more_->Height()}, std::move(items));
}

TAction* THelpViewer::AddAction(TShortCut key, std::vector<TShortCut> more, void (THelpViewer::*command)())
{
    auto* action = new TAction(this);
    action->SetShortCut(key);
    action->SetSecondaryShortCuts(std::move(more));
    action->SetOnExecute([this, command](TComponent*) { (this->*command)(); });
    return action;
}

bool THelpViewer::OpenFirstPage(const fs::path& file, int entry)
{
    const fs::path absolute = fs::absolute(file);
    if (auto problem = PageFileProblem(absolute)) {
        OpenWelcome();
        Status("Cannot open " + file.string() + ": " + *problem);
        return false;
    }
    // The folder of the page itself, where a link to it leads.
    std::error_code ec;
    const fs::path real = fs::canonical(ResolveFileName(absolute.string()), ec);
    folder_ = THelpFolder((ec ? absolute : real).parent_path());
    if (home_.empty()) home_ = absolute;
    return Visit(absolute, entry);
}

void THelpViewer::OpenWelcome()
{
    if (folder_.Empty() && !pagesFolder_.empty()) folder_ = THelpFolder(pagesFolder_);
    Visit({}, 0);
}

fs::path THelpViewer::PageFolder() const { return page_.empty() ? folder_.Path() : page_.parent_path(); }

std::optional<TWordLink> THelpViewer::LinkFor(std::string_view word) const
{
    const std::string name(Unpunctuated(word));
    if (std::optional<std::string> address = ParseWebLink(word)) return TWordLink{*address, false, name};
    const std::optional<TPageLink> link = ParsePageLink(word);
    if (!link) return std::nullopt;
    std::string target = link->file;
    if (link->entry > 0) target += '#' + std::to_string(link->entry);
    THelpFolder::TRefusal why{};
    const std::optional<fs::path> file = folder_.Resolve(PageFolder(), link->file, &why);
    if (!file)
        return TWordLink{target, true, name,
                         why == THelpFolder::TRefusal::Climbs ? "climbing with .. not followed" : "outside the help folder"};
    if (PageFileProblem(*file)) return TWordLink{target, true, name, "missing"};
    return TWordLink{target, false, name};
}

void THelpViewer::HoverLink(const TWordLink* link)
{
    const std::string shown = link ? (link->Missing ? link->Target + " (" + link->MissingWhy + ")" : link->Target) : std::string();
    Box->SetHint(shown);
    // The status line shows the target while the pointer is on the link, and
    // what it said before stays unless the target replaced it.
    if (link)
        Status(shown);
    else if (StatusText() == hoverShown_)
        Status("");
    hoverShown_ = shown;
}

void THelpViewer::FollowLink(const std::string& word)
{
    if (std::optional<std::string> address = ParseWebLink(word)) {
        Status(OpenWebAddress(*address) ? "Opened " + *address : "Cannot open " + *address);
        return;
    }
    const std::optional<TPageLink> link = ParsePageLink(word);
    if (!link) return;
    THelpFolder::TRefusal why{};
    const std::optional<fs::path> target = folder_.Resolve(PageFolder(), link->file, &why);
    if (!target) {
        Status(why == THelpFolder::TRefusal::Climbs ? "Link climbing with .. not followed: " + link->file
                                                    : "Link outside the help folder: " + link->file);
        return;
    }
    Visit(*target, link->entry);
}

bool THelpViewer::Visit(const fs::path& file, int entry)
{
    if (!history_.Empty()) RememberPlace();
    if (!ShowPage(file)) return false;
    history_.Visit({file.string(), 0, 0, Box->Zoom()});
    if (!file.empty()) {
        recent_.PutFirst(file.string());
        recent_.Save();
    }
    // A number the page has no marker for leaves the view at the top, and says so.
    if (entry > 0 && !GoToEntry(entry))
        Status("No entry point " + std::to_string(entry) + " in " + folder_.Shown(file));
    UpdateButtons();
    return true;
}

bool THelpViewer::ShowPage(const fs::path& file)
{
    if (file.empty()) {
        Box->Lines().Assign(WelcomePage());
    } else {
        // Every time, Back and Reload too: the file may be a link out by now.
        const std::optional<fs::path> opened = folder_.Opened(file);
        if (!opened) {
            Status("Page outside the help folder: " + file.filename().string());
            return false;
        }
        std::optional<std::string> problem = PageFileProblem(*opened);
        TStringList lines;
        if (!problem) {
            try {
                lines.LoadFromFile(opened->string());
            } catch (const EFOpenError&) {
                problem = "it does not read";
            }
        }
        if (problem) {
            Status("Cannot open " + folder_.Shown(file) + ": " + *problem);
            return false;
        }
        Box->Lines().Assign(lines);
    }
    page_ = file;
    SetCaption(file.empty() ? "Scrivet Help" : file.filename().string());
    if (!folder_.Empty()) {
        side_->SetFolder(folder_.Path());
        side_->SetCurrentPage(file.empty() ? std::string() : fs::path(folder_.Shown(file)).generic_string());
    }
    Status("");
    Build();
    return true;
}

void THelpViewer::Build()
{
    Box->SetContents();
    PageRebuilt();
}

void THelpViewer::PageRebuilt()
{
    Box->ForgetHover();
    Box->SetHint("");
    steppedTo_ = 0;
    builtWidth_ = Box->Width();
    // A new page holds no mark: the next find starts from its top.
    findKey_.clear();
    UpdateSection();
}

void THelpViewer::SetZoom(int percent)
{
    Box->SetZoom(percent);
    ZoomChanged();
}

void THelpViewer::ZoomChanged()
{
    PageRebuilt();
    Status("Zoom " + std::to_string(Box->Zoom()) + "%");
}

void THelpViewer::Go(int step)
{
    if (step < 0 ? !history_.CanGoBack() : !history_.CanGoForward()) return;
    RememberPlace();
    if (!ShowPage(history_.Peek(step).page)) return;
    history_.Step(step);
    if (Box->Zoom() != history_.Current().zoom) {
        Box->SetZoom(history_.Current().zoom);
        PageRebuilt();
    }
    RestorePlace(history_.Current());
    UpdateButtons();
}

void THelpViewer::Reload()
{
    if (history_.Empty()) return;
    RememberPlace();
    if (ShowPage(page_)) RestorePlace(history_.Current());
}

void THelpViewer::RememberPlace()
{
    THistoryEntry& here = history_.Current();
    here.scrollX = Box->HorzScrollBar().Position();
    here.scrollY = Box->VertScrollBar().Position();
    here.zoom = Box->Zoom();
}

void THelpViewer::RestorePlace(const THistoryEntry& entry)
{
    Box->HorzScrollBar().SetPosition(entry.scrollX);
    Box->VertScrollBar().SetPosition(entry.scrollY);
    UpdateSection();
}

void THelpViewer::UpdateButtons()
{
    back_->SetEnabled(history_.CanGoBack());
    forward_->SetEnabled(history_.CanGoForward());
}

void THelpViewer::Rewrap()
{
    if (Box->Width() == builtWidth_ || history_.Empty()) return;
    // The word at the top is found again by its place among the page's words:
    // the same lines make the same words at any width.
    const int top = Box->VertScrollBar().Position();
    int index = -1, offset = 0, words = 0;
    for (int i = 0; i < Box->ControlCount() && index < 0; ++i) {
        auto* word = dynamic_cast<TSILabel*>(Box->Controls(i));
        if (!word) continue;
        if (word->Visible() && word->Top() + word->Height() > top) {
            index = words;
            offset = top - word->Top();
        }
        ++words;
    }
    Build();
    if (index < 0) return;
    for (int i = 0, n = 0; i < Box->ControlCount(); ++i) {
        auto* word = dynamic_cast<TSILabel*>(Box->Controls(i));
        if (!word || n++ != index) continue;
        Box->VertScrollBar().SetPosition(word->Top() + offset);
        break;
    }
    UpdateSection();
}

void THelpViewer::ShowFind()
{
    findBar_->SetVisible(true);
    closeFind_->SetEnabled(true);
    // While the bar is open every place is marked, the current one stronger.
    Box->SetFindMarksAll(true);
    findEdit_->SetFocus();
    findEdit_->SelectAll();
}

void THelpViewer::CloseFind()
{
    findBar_->SetVisible(false);
    closeFind_->SetEnabled(false);
    Box->SetFindMarksAll(false);
    Box->ClearFind();
    findKey_.clear();
    Status("");
    Box->SetFocus();
}

void THelpViewer::RestartFind()
{
    Box->ClearFind();
    findKey_.clear();
    if (findEdit_->Text().empty())
        Status("");
    else
        FindStep(+1);
}

void THelpViewer::FindStep(int step)
{
    const std::string& text = findEdit_->Text();
    if (text.empty()) {
        ShowFind();
        return;
    }
    TFindOptions options;
    if (matchCase_->Checked()) options.Include(foMatchCase);
    if (wholeWords_->Checked()) options.Include(foWholeWord);
    const std::string key = std::to_string(options.Bits()) + ':' + text;
    if (key != findKey_) {
        // A new search: the box starts from the page's top, and the count is
        // taken once for it.
        Box->ClearFind();
        findKey_ = key;
        findCount_ = Box->FindCount(text, options);
        findIndex_ = 0;
    }
    if (step < 0) options.Include(foBackwards);
    if (findCount_ == 0 || !Box->FindText(text, options)) {
        Status("Not found");
        return;
    }
    // The box goes round the page, so the places follow each other in turn.
    findIndex_ = step > 0 ? findIndex_ % findCount_ + 1 : (findIndex_ <= 1 ? findCount_ : findIndex_ - 1);
    Status(std::to_string(findIndex_) + " of " + std::to_string(findCount_));
}

int THelpViewer::SectionReference() const
{
    const int top = Box->VertScrollBar().Position();
    if (steppedTo_ > 0 && top == steppedPosition_)
        for (TSIEntryPoint* m : Markers(*Box))
            if (m->EntryNumber() == steppedTo_) return m->Top();
    return top;
}

void THelpViewer::StepSection(int step)
{
    const std::vector<TSIEntryPoint*> markers = Markers(*Box);
    const int reference = SectionReference();
    // A marker within the first line of the view is at the top already.
    const int line = std::max<int>(1, Box->LineHeight());
    TSIEntryPoint* target = nullptr;
    if (step > 0) {
        auto it = std::find_if(markers.begin(), markers.end(), [&](auto* m) { return m->Top() >= reference + line; });
        if (it != markers.end()) target = *it;
    } else {
        auto it = std::find_if(markers.rbegin(), markers.rend(), [&](auto* m) { return m->Top() < reference; });
        if (it != markers.rend()) target = *it;
    }
    if (target) GoToEntry(target->EntryNumber());
}

bool THelpViewer::GoToEntry(int number)
{
    for (TSIEntryPoint* m : Markers(*Box)) {
        if (m->EntryNumber() != number) continue;
        Box->VertScrollBar().SetPosition(m->Top());
        steppedTo_ = number;
        steppedPosition_ = Box->VertScrollBar().Position();
        UpdateSection();
        return true;
    }
    return false;
}

void THelpViewer::UpdateSection()
{
    const std::vector<TSIEntryPoint*> markers = Markers(*Box);
    const int reference = SectionReference();
    int at = 0;
    // The section the top of the view is in: the last marker at or above it.
    for (TSIEntryPoint* m : markers)
        if (m->Top() <= reference) at = m->EntryNumber();
    section_->SetCaption(at > 0 ? "Section " + std::to_string(at) + " of " + std::to_string(markers.size()) : "");
}

void THelpViewer::ToggleSidePanel()
{
    side_->SetVisible(!side_->Visible());
    if (side_->Visible())
        side_->FocusFirst();
    else
        Box->SetFocus();
}

void THelpViewer::ShowSearch()
{
    if (side_->Mode() != THelpSidePanel::TMode::Search) side_->ShowMode(THelpSidePanel::TMode::Search);
    if (side_->Field()->Text().empty() && !findEdit_->Text().empty()) side_->Field()->SetText(findEdit_->Text());
    side_->SetVisible(true);
    side_->FocusFirst();
    side_->Field()->SelectAll();
}

void THelpViewer::SearchPages(const std::string& text)
{
    TSearchOptions options;
    options.matchCase = matchCase_->Checked();
    options.wholeWords = wholeWords_->Checked();
    searchText_ = text;
    Status(side_->Search(text, options));
}

void THelpViewer::OpenFromSide(const std::string& target, const TSearchHit* hit)
{
    // The side panel's targets are the help folder's, whatever page shows.
    const std::optional<TPageLink> link = ParsePageLink(target);
    const std::optional<fs::path> file = link ? folder_.Resolve(folder_.Path(), link->file) : std::nullopt;
    if (!file) {
        Status("Link outside the help folder: " + target);
        return;
    }
    const int line = hit ? hit->line : -1;
    if (!Visit(*file, link->entry) || line < 0) return;
    // The page's own find marks the place: the first of them on the hit's line or after it.
    TFindOptions options;
    if (matchCase_->Checked()) options.Include(foMatchCase);
    if (wholeWords_->Checked()) options.Include(foWholeWord);
    Box->ClearFind();
    findKey_.clear();
    const int count = Box->FindCount(searchText_, options);
    const auto& starts = Box->LineStarts();
    const int from = line < static_cast<int>(starts.size()) ? starts[static_cast<std::size_t>(line)] : 0;
    for (int i = 0; i < count && Box->FindText(searchText_, options); ++i)
        if (Box->FoundFirst() >= from) break;
    Status("Line " + std::to_string(line + 1) + " of " + hit->page);
}

void THelpViewer::SetHome(const fs::path& page) { home_ = page.empty() ? page : fs::absolute(page); }

void THelpViewer::GoHome()
{
    if (home_.empty())
        Visit({}, 0);
    else
        OpenPage(home_);
}

void THelpViewer::OpenPage(const fs::path& file)
{
    const fs::path absolute = fs::absolute(file);
    // A page of the help folder is one more step; any other starts a new help folder.
    if (!folder_.Empty() && folder_.Holds(absolute))
        Visit(absolute, 0);
    else
        OpenFirstPage(absolute);
}

void THelpViewer::OpenPageDialog()
{
    const std::string chosen = PromptForOpenFile(*this, "Open a help page", PageFolder().string(), "Help pages (*.txt)");
    if (!chosen.empty()) OpenPage(chosen);
}

void THelpViewer::AddBookmark()
{
    if (page_.empty()) {
        Status("The welcome page needs no bookmark");
        return;
    }
    if (!bookmarks_.Add(page_.string())) {
        Status(bookmarks_.Holds(page_.string()) ? "Already bookmarked" : "Too many bookmarks");
        return;
    }
    Status(bookmarks_.Save() ? "Bookmarked " + page_.filename().string()
                             : "Cannot save the bookmarks in " + ViewerConfigFolder().string());
}

std::vector<TMenuItem> THelpViewer::BookmarksMenu()
{
    std::vector<TMenuItem> items;
    items.push_back({"Bookmark this page (Ctrl+D)", !page_.empty() && !bookmarks_.Holds(page_.string()),
                     [this] { AddBookmark(); }});
    auto add = [&](const std::string& heading, const std::vector<std::string>& pages) {
        items.push_back({heading, false, {}});
        for (const std::string& page : pages)
            items.push_back({"    " + fs::path(page).filename().string() + "  (" + fs::path(page).parent_path().string() + ")",
                             true, [this, page] { OpenPage(page); }});
    };
    add(bookmarks_.Pages().empty() ? "No bookmarks" : "Bookmarks", bookmarks_.Pages());
    if (!recent_.Pages().empty()) add("Recent pages", recent_.Pages());
    return items;
}

void THelpViewer::ShowBookmarksMenu()
{
    TButton* shown = toolButtons_.back().button;
    TWinControl& under = shown->Visible() ? static_cast<TWinControl&>(*shown) : *more_;
    PopupMenu(under, {0, under.Height()}, BookmarksMenu());
}

TScrivet& THelpViewer::LayOutForPaper(int width)
{
    // A box of its own, never shown: the page as the reader's box builds it, at the paper's width.
    printBox_ = std::make_unique<TScrivet>(nullptr);
    printBox_->SetCaption(Caption());
    printBox_->SetFont(Box->Font());
    printBox_->SetShowEntryPoints(true);
    printBox_->SetFullBMPPathPrompt([this](TComponent* sender, std::string& fileName) { RenameBitmap(sender, fileName); });
    printBox_->SetBounds(0, 0, width, 100);
    printBox_->Lines().Assign(Box->Lines());
    printBox_->SetContents();
    printBox_->GrowToPage();
    return *printBox_;
}

bool THelpViewer::ExportPdfTo(const std::string& path)
{
    const TPaperSize paper;
    TScrivet& laidOut = LayOutForPaper(PaperContentWidth(paper));
    const bool written = SaveWindowPdf(laidOut, path, paper, laidOut.PageBreaks(PaperContentHeight(paper)));
    printBox_.reset();
    Status(written ? "Wrote " + path : "Cannot write " + path);
    return written;
}

void THelpViewer::ExportPdf()
{
    const std::string suggested = (page_.empty() ? fs::path("welcome.pdf") : fs::path(page_).replace_extension(".pdf")).string();
    const std::string path = PromptForSaveFile(*this, "Export the page as PDF", suggested, "PDF files (*.pdf)");
    if (!path.empty()) ExportPdfTo(path);
}

void THelpViewer::PrintPage()
{
    std::size_t sheets = 0;
    const bool printed = PrintWithDialog(*this, Caption(), [&](int width, int height, std::vector<int>& tops) {
        TScrivet& laidOut = LayOutForPaper(width);
        tops = laidOut.PageBreaks(height);
        sheets = tops.size();
        return static_cast<TWinControl*>(&laidOut);
    });
    printBox_.reset();
    if (printed) Status("Printed " + Caption() + (sheets == 1 ? ", 1 sheet" : ", " + std::to_string(sheets) + " sheets"));
}

void THelpViewer::RenameBitmap(TComponent* sender, std::string& fileName)
{
    // The icons' glyphs are the viewer's own.
    if (dynamic_cast<TSIIcon*>(sender)) {
        const fs::path glyph = glyphsFolder_ / fileName;
        std::error_code ec;
        if (!glyphsFolder_.empty() && fs::is_regular_file(glyph, ec) && glyph.string().size() <= 255)
            fileName = glyph.string();
        return;
    }
    // A picture is the page's: found beside it, and only inside the help folder.
    THelpFolder::TRefusal why{};
    const std::optional<fs::path> named = folder_.Resolve(PageFolder(), fileName, &why);
    // The loader is given the very file the folder test passed.
    const std::optional<fs::path> picture = named ? folder_.Opened(*named) : std::nullopt;
    if (!picture) {
        Status(why == THelpFolder::TRefusal::Climbs ? "Picture climbing with .. not loaded: " + fileName
                                                    : "Picture outside the help folder: " + fileName);
        fileName.clear();
        return;
    }
    std::string full = picture->string();
    if (full.size() > 255) full = fs::proximate(*picture).string();
    fileName = full.size() <= 255 ? full : std::string();
}

void THelpViewer::IconClicked(const std::string& fileName)
{
    // Playing sound would bring a whole sound stack for a beep; the name is shown instead.
    Status("Sound " + fileName + ": this viewer cannot play sound");
}
