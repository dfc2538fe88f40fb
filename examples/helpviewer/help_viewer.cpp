#include "help_viewer.h"

#include <filesystem>

#include <scrivet/component/entrypoint.h>
#include <scrivet/platform/core/exceptions.h>
#include <scrivet/platform/storage/files.h>

using namespace scrivet;

namespace {
// The box keeps a margin of 8 pixels from the window's edges.
constexpr int Margin = 8;
}  // namespace

THelpViewer::THelpViewer(TComponent* owner) : TForm(owner)
{
    SetBounds(100, 100, 480, 400);
    SetCaption("Help");

    reload_ = new TButton(this);
    reload_->SetParent(this);
    reload_->SetBounds(Margin, Margin, 100, 28);
    reload_->SetCaption("&Reload");
    reload_->SetOnClick([this](TComponent*) { OpenPage(pageName_); });

    previous_ = new TButton(this);
    previous_->SetParent(this);
    previous_->SetBounds(2 * Margin + 100, Margin, 100, 28);
    previous_->SetCaption("&Previous");
    previous_->SetOnClick([this](TComponent*) { StepEntryPoint(-1); });

    next_ = new TButton(this);
    next_->SetParent(this);
    next_->SetBounds(3 * Margin + 200, Margin, 100, 28);
    next_->SetCaption("&Next");
    next_->SetOnClick([this](TComponent*) { StepEntryPoint(+1); });

    close_ = new TButton(this);
    close_->SetParent(this);
    close_->SetBounds(Width() - Margin - 100, Margin, 100, 28);
    close_->SetCaption("&Close");
    close_->SetOnClick([this](TComponent*) { Close(); });

    Box = new TScrivet(this);
    Box->SetParent(this);
    Box->SetBounds(Margin, 2 * Margin + 28, Width() - 2 * Margin, Height() - 3 * Margin - 28);
    Box->SetShowEntryPoints(true);
    Box->SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string& word) {
        WordClicked(word);
    });
}

void THelpViewer::OpenPage(const std::string& fileName)
{
    pageName_ = fileName;
    SetCaption("Help - " + std::filesystem::path(fileName).filename().string());
    try {
        Box->Lines().LoadFromFile(fileName);
    } catch (const EFOpenError& e) {
        Box->Lines().Clear();
        Box->Lines().Add("{fontcolor=maroon} " + std::string(e.what()));
    }
    Box->SetContents();
    currentEntry_ = 0;
}

int THelpViewer::EntryPointCount() const
{
    int count = 0;
    for (int i = 0; i < Box->ControlCount(); ++i)
        if (dynamic_cast<const TSIEntryPoint*>(Box->Controls(i))) ++count;
    return count;
}

void THelpViewer::StepEntryPoint(int step)
{
    const int target = currentEntry_ + step;
    if (target < 1 || target > EntryPointCount()) return;
    currentEntry_ = target;
    Box->ScrollToEntryPoint(static_cast<int16_t>(target));
}

void THelpViewer::WordClicked(const std::string& word)
{
    if (!word.ends_with(".txt") || pageName_.empty()) return;
    const std::string next = (std::filesystem::path(pageName_).parent_path() / word).string();
    // Rebuilding the page frees the word that was clicked, which the box allows.
    if (FileExists(next)) OpenPage(next);
}
