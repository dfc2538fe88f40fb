#pragma once
// The label: a windowless control showing its caption. With AutoSize it takes
// the size of its caption; an ampersand marks the next character as the
// accelerator (shown underlined), and two ampersands show one.
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/graphiccontrol.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

class SCRIVET_API TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    TLabel(TComponent* owner, TListedOnJoin listed);
    const char* ClassName() const override { return "TLabel"; }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    void Paint(TPaintCanvas& canvas) override;

protected:
    // A label that starts with a font of its own and its caption (its colour
    // its own, see TControl), sized to them at once.
    TLabel(TComponent* owner, const TFont& font, std::string_view caption, bool transparent,
           TCursor cursor = crDefault);
    // The same for a caption the caller knows holds no ampersand, with the size
    // the caller measured it at as it stands (TextWidth in font, of a space for
    // an empty caption; TextHeight of font).
    enum TNoAccelChar { NoAccelChar };
    TLabel(TComponent* owner, const TFont& font, std::string_view caption, bool transparent, TNoAccelChar,
           int width, int height, TCursor cursor = crDefault)
        : TGraphicControl(owner, font, caption, cursor), transparent_(transparent)
    {
        TakeSize(width, height);
    }

    void FontChanged() override;
    void CaptionChanged() override;
    void ComputePendingSize(int& width, int& height) const override;

private:
    int CaptionWidth() const;

    bool autoSize_ : 1 = true;
    bool transparent_ : 1 = false;
    bool showAccelChar_ : 1 = true;
    [[maybe_unused]] uint8_t unusedFlags_ : 5 = 0;  // as TComponent's
};

// The text a caption shows, and the byte offset in it of the accelerator
// character (npos when there is none).
struct SCRIVET_API TAccelText {
    std::string text;
    std::size_t accelPos = std::string::npos;
};
SCRIVET_API TAccelText StripAccelChar(std::string_view caption);

}  // namespace scrivet
