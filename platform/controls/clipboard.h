#pragma once
// The desktop's clipboard, as text.
#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class SCRIVET_API TClipboard {
public:
    // The clipboard's text (UTF-8); empty when it holds none.
    std::string AsText() const;
    void SetAsText(const std::string& text);
    // The selection a desktop offers to a middle-button paste, where it has
    // one; elsewhere these do nothing and read as empty.
    bool HasSelection() const;
    std::string SelectionText() const;
    void SetSelectionText(const std::string& text);
};

SCRIVET_API TClipboard& Clipboard();

}  // namespace scrivet
