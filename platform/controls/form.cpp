#include <scrivet/platform/controls/form.h>

#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

TForm::TForm(TComponent* owner)
    : TWinControl(owner), pixelsPerInch_(TFont::PixelsPerInch), textHeight_(scrivet::TextHeight(Font()))
{
    // A form shows when it is shown, not when it is made; its font is its own.
    TControl::SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    if (Application) Application->FormDestroyed(*this);
}

std::unique_ptr<TWindowPeer> TForm::CreatePeer() { return CreateFormPeer(*this); }

void TForm::Close()
{
    SetVisible(false);
    if (Application) Application->FormClosed(*this);
}

}  // namespace scrivet
