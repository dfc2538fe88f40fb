#pragma once
#include <string>

// A modal message box with one OK button. The application may replace how
// messages are presented; without a display and without a replacement the
// message goes to the standard error stream, so nothing ever waits for a click
// that cannot come.
void ShowMessage(const std::string& message);
