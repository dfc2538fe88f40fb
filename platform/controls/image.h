#pragma once
// The image: a windowless control showing a picture, at its own size or, with
// Stretch, scaled to the control's size.
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/graphiccontrol.h>
#include <scrivet/platform/graphics/picture.h>

namespace scrivet {

class SCRIVET_API TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    TImage(TComponent* owner, TListedOnJoin listed);
    const char* ClassName() const override { return "TImage"; }

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }

    // While on, the control takes its picture's size whenever the picture
    // changes and both its width and height are positive.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    void Paint(TPaintCanvas& canvas) override;

private:
    void SetUp();
    void PictureChanged();
    void FitToPicture();

    TPicture picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
};

}  // namespace scrivet
