#pragma once
// Handing an address to the desktop: the browser for a web page, the mail
// client for a mail address.
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// Whether the address is one the desktop may be handed: https://, http:// or
// mailto: (in any case) with something after it, and no space or control
// character in it. Never a local file or a program.
SCRIVET_API bool IsWebAddress(std::string_view address);

// Opens a web address in the desktop's browser or mail client; false (and
// nothing opened) for any other address, or when the desktop could not. With
// SCRIVET_URL_OPENER set in the environment, that program is started with the
// address as its one argument instead (no shell between), for tests that must
// not start a browser.
SCRIVET_API bool OpenWebAddress(const std::string& address);

}  // namespace scrivet
