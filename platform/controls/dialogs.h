#pragma once
#include <functional>
#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// A modal message box with one OK button. The application may replace how
// messages are presented; without a display and without a replacement the
// message goes to the standard error stream, so nothing ever waits for a click
// that cannot come. While a TMessageFlood lives, it decides which messages show.
SCRIVET_API void ShowMessage(const std::string& message);

class TWinControl;
// The desktop's dialog for choosing a file to open, over the window: starts in
// the folder and offers the files the filter names ("Pages (*.txt)"). The
// path chosen, or empty when the user cancelled.
SCRIVET_API std::string PromptForOpenFile(TWinControl& window, const std::string& title, const std::string& folder,
                                          const std::string& filter);
// The same for a file to write, starting at the name suggested; the desktop's
// dialog asks before an existing file is replaced.
SCRIVET_API std::string PromptForSaveFile(TWinControl& window, const std::string& title, const std::string& suggested,
                                          const std::string& filter);

// Keeps a flood of messages from burying the user: while it lives, the first
// Shown messages show as they are and any further ones are only counted.
// Finish shows one closing message with the count, when there is one. Floods
// nest; a message counts against the innermost.
class SCRIVET_API TMessageFlood {
public:
    using TClosingText = std::function<std::string(int held)>;
    TMessageFlood(int shown, TClosingText closing);
    ~TMessageFlood();
    TMessageFlood(const TMessageFlood&) = delete;
    TMessageFlood& operator=(const TMessageFlood&) = delete;

    void Finish();

private:
    friend void ShowMessage(const std::string& message);
    // False when the message is to be held back.
    bool Admit();

    TMessageFlood* outer_;
    int left_;
    int held_ = 0;
    TClosingText closing_;
};

}  // namespace scrivet
