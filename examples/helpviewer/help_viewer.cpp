#include "help_viewer.h"

#include <algorithm>
#include <vector>

#include "welcome_page.h"
#include <scrivet/component/entrypoint.h>
#include <scrivet/component/icon.h>
#include <scrivet/component/wordlabel.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/exceptions.h>

using namespace scrivet;
namespace fs = std::filesystem;

namespace {
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 26;
constexpr int Gap = 4;
// How long the box keeps one size before the page is built again for it.
constexpr int SettleMilliseconds = 150;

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
    back_ = AddButton("Back", 0, &THelpViewer::GoBack);
    forward_ = AddButton("Forward", 1, &THelpViewer::GoForward);
    AddButton("Reload", 2, &THelpViewer::Reload);
    AddButton("Previous", 3, &THelpViewer::PreviousSection);
    AddButton("Next", 4, &THelpViewer::NextSection);

    statusBar_ = new TPanel(this);
    statusBar_->SetParent(this);
    statusBar_->SetBevelOuter(bvNone);
    statusBar_->SetHeight(22);
    statusBar_->SetAlign(alBottom);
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

    Box = new TScrivet(this);
    Box->SetParent(this);
    Box->SetAlign(alClient);
    Box->SetShowEntryPoints(true);
    Box->SetOnWordClick([this](TComponent*, TMouseButton button, TShiftState, int, int, const std::string& word) {
        if (button == mbLeft) FollowLink(word);
    });
    Box->SetOnIconClick([this](TComponent*, TSIIconType, const std::string& fileName) { IconClicked(fileName); });
    Box->SetFullBMPPathPrompt([this](TComponent* sender, std::string& fileName) { RenameBitmap(sender, fileName); });
    Box->SetOnScroll([this](TComponent*) { UpdateSection(); });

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

    // Messages of the page (a line that fails, a picture that does not load)
    // go to the status line rather than one dialog each.
    Application->SetMessagePresenter([this](const std::string& message) { Status(message); });
    UpdateButtons();
}

THelpViewer::~THelpViewer()
{
    if (Application) Application->SetMessagePresenter(nullptr);
}

TButton* THelpViewer::AddButton(const std::string& caption, int slot, void (THelpViewer::*command)())
{
    auto* button = new TButton(this);
    button->SetParent(toolBar_);
    button->SetBounds(Gap + slot * (ButtonWidth + Gap), Gap, ButtonWidth, ButtonHeight);
    button->SetCaption(caption);
    button->SetOnClick([this, command](TComponent*) { (this->*command)(); });
    return button;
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
    folder_ = THelpFolder(absolute.parent_path());
    return Visit(absolute, entry);
}

void THelpViewer::OpenWelcome()
{
    if (folder_.Empty() && !pagesFolder_.empty()) folder_ = THelpFolder(pagesFolder_);
    Visit({}, 0);
}

fs::path THelpViewer::PageFolder() const { return page_.empty() ? folder_.Path() : page_.parent_path(); }

void THelpViewer::FollowLink(const std::string& word)
{
    const std::optional<TPageLink> link = ParsePageLink(word);
    if (!link) return;
    const std::optional<fs::path> target = folder_.Resolve(PageFolder(), link->file);
    if (!target) {
        Status("Link outside the help folder: " + link->file);
        return;
    }
    Visit(*target, link->entry);
}

bool THelpViewer::Visit(const fs::path& file, int entry)
{
    if (!history_.Empty()) RememberPlace();
    if (!ShowPage(file)) return false;
    history_.Visit({file.string()});
    if (entry > 0) GoToEntry(entry);
    UpdateButtons();
    return true;
}

bool THelpViewer::ShowPage(const fs::path& file)
{
    if (file.empty()) {
        Box->Lines().Assign(WelcomePage());
    } else {
        std::optional<std::string> problem = PageFileProblem(file);
        TStringList lines;
        if (!problem) {
            try {
                lines.LoadFromFile(file.string());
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
    Status("");
    Build();
    return true;
}

void THelpViewer::Build()
{
    steppedTo_ = 0;
    Box->SetContents();
    builtWidth_ = Box->Width();
    // Every word takes a press, but only a link shows the pointing hand.
    for (int i = 0; i < Box->ControlCount(); ++i)
        if (auto* word = dynamic_cast<TSILabel*>(Box->Controls(i)); word && word->Tag() <= 0 && !ParsePageLink(word->Caption()))
            word->SetCursor(crDefault);
    UpdateSection();
}

void THelpViewer::Go(int step)
{
    if (step < 0 ? !history_.CanGoBack() : !history_.CanGoForward()) return;
    RememberPlace();
    if (!ShowPage(history_.Peek(step).page)) return;
    history_.Step(step);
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

void THelpViewer::GoToEntry(int number)
{
    for (TSIEntryPoint* m : Markers(*Box)) {
        if (m->EntryNumber() != number) continue;
        Box->VertScrollBar().SetPosition(m->Top());
        steppedTo_ = number;
        steppedPosition_ = Box->VertScrollBar().Position();
        UpdateSection();
        return;
    }
}

void THelpViewer::UpdateSection()
{
    const std::vector<TSIEntryPoint*> markers = Markers(*Box);
    const int reference = SectionReference();
    const int line = std::max<int>(1, Box->LineHeight());
    int at = 0;
    for (TSIEntryPoint* m : markers)
        if (m->Top() < reference + line) at = m->EntryNumber();
    section_->SetCaption(at > 0 ? "Section " + std::to_string(at) + " of " + std::to_string(markers.size()) : "");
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
    const std::optional<fs::path> picture = folder_.Resolve(PageFolder(), fileName);
    if (!picture) {
        Status("Picture outside the help folder: " + fileName);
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
