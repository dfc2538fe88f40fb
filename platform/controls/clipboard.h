#pragma once
// The desktop's clipboard, as text.
#include <string>

namespace scrivet {

class TClipboard {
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

TClipboard& Clipboard();

}  // namespace scrivet
