#pragma once
// The icon button: a sound icon hands its file name to the host through the
// box's OnIconClick; a hidden-text icon shows and hides its group's text. Its
// glyph comes from the bitmap file named for its kind, which the host may
// rename through the box's FullBMPPathPrompt.
#include <string>
#include <utility>

#include <scrivet/component/scrivet.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/controls/speedbutton.h>

namespace scrivet {

class SCRIVET_API TSIIcon : public TSpeedButton {
public:
    explicit TSIIcon(TComponent* owner);
    // An icon of the box's page in one step, as the constructor and the first
    // step of InitIcon leave it: owned by the box and its child at 0, 0, its
    // kind stored but no glyph loaded yet (LoadGlyph).
    TSIIcon(TScrivet& box, TSIIconType kind);
    const char* ClassName() const override { return "TSIIcon"; }

    void InitIcon(TWinControl* AParent, TSIIconType AKind, const std::string& AFileName);

    TSIIconType Kind() const { return kind_; }
    // Loads the kind's glyph on every assignment, the same kind included.
    void SetKind(TSIIconType value);
    // What the kind setter does past storing the kind, in its box: the hook
    // and the glyph file.
    void LoadGlyph(const TScrivet& box);
    // A sound icon's sound file; a hidden-text icon's group number as text.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string value) { fileName_ = std::move(value); }

    void Click() override;
    // Takes the size and glyph scale of its box's zoom.
    void FitZoom();
    // What a screen reader is told of the icon, given whether a hidden-text
    // icon's text shows now.
    TAccessibleInfo ReaderInfo(bool textShown) const;

private:
    void SetUp();

    std::string fileName_;
    TSIIconType kind_ = Icon_Sound;
};

// The glyph file name of a kind, before the host's hook has its say.
SCRIVET_API const char* GlyphFileName(TSIIconType kind);

}  // namespace scrivet
