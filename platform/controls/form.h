#pragma once
// The form: a top-level window holding the program's controls. Width and Height
// are the client area's size, the part the controls are laid out in; the frame
// round it is the desktop's and is not counted, so a form has the same room
// with any window manager, or none. Left and Top place the client area on the
// screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class SCRIVET_API TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    const char* ClassName() const override { return "TForm"; }

    // Hides the form; closing the application's main form ends Run.
    void Close();

    // To a screen reader a form is a frame, named by its caption.
    TAccessibleInfo AccessibleInfo() const override { return {.role = TAccessibleRole::Frame, .name = Caption()}; }

    // Files dropped on the form from the desktop, as local paths; with no
    // handler the form takes no drop.
    using TDropFilesEvent = std::function<void(TComponent* Sender, const std::vector<std::string>& Files)>;
    const TDropFilesEvent& OnDropFiles() const { return onDropFiles_; }
    void SetOnDropFiles(TDropFilesEvent handler) { onDropFiles_ = std::move(handler); }

    // The screen resolution and text height the form was designed at. The
    // platform lays out in pixels at 96 per inch everywhere, so they are kept for
    // the form's description and never rescale it.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int value) { textHeight_ = value; }

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    TDropFilesEvent onDropFiles_;
    int pixelsPerInch_;
    int textHeight_;
};

SCRIVET_API std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form);

}  // namespace scrivet
