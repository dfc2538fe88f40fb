/*
 * Judges an address by its characters and its opening scheme alone; what follows the scheme is not
 * parsed.
 */
#include <scrivet/platform/controls/web_address.h>

#include <array>

namespace scrivet {

namespace {
// Only text is folded, so prefix must be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool IsWebAddress(std::string_view address)
{
    constexpr std::array<std::string_view, 3> schemes{"https://", "http://", "mailto:"};
    // Unsigned, or UTF-8 bytes from 0x80 up would be negative and refused.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    for (std::string_view scheme : schemes)
        if (StartsWithNoCase(address, scheme)) return address.size() > scheme.size();
    return false;
}

}  // namespace scrivet
