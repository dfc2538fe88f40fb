#pragma once
// The memo: a native multi-line text editor. Lines holds what the editor shows,
// and follows every edit the user makes.
#include <cstdint>
#include <memory>
#include <string>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>
#include <scrivet/platform/storage/stringlist.h>

namespace scrivet {

// The memo's native editor.
class SCRIVET_API TMemoPeer : public TWindowPeer {
public:
    // Lines separated by line feeds.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetScrollBars(TScrollStyle scrollBars) = 0;
    virtual void SetWordWrap(bool wordWrap) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
};

class SCRIVET_API TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    const char* ClassName() const override { return "TMemo"; }

    const TStringList& Lines() const { return lines_; }
    void SetLines(const TStringList& lines);

    // The bars shown always; with ssNone the text still scrolls by the keyboard.
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    // Long lines wrap at the right edge, yet each stays one entry of Lines.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // The lines separated by line feeds, as the editor holds them.
    std::string EditorText() const;
    // Performed by the backend after the user changed the text.
    void TextEdited(const std::string& text);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;

private:
    TMemoPeer* memoPeer_ = nullptr;
    TStringList lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool readOnly_ = false;
};

SCRIVET_API std::unique_ptr<TMemoPeer> CreateMemoPeer(TMemo& memo);

}  // namespace scrivet
