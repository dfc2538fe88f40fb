/*
 * Looks up one key in one section of an INI-style text file and copies its value into a caller's
 * buffer. Each lookup opens the file and scans it line by line, keeping nothing between calls. A
 * missing file, section or key all end in the caller's default.
 */
#include "platform/profile.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/files.h"

namespace {

// The carriage return is here so that lines ending in CR LF lose it when trimmed.
constexpr std::string_view Blanks = " \t\r\v\f";

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(Blanks) - first + 1);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view Unquote(std::string_view value) {
    // Removes one matching pair only; the length test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::string> FindValue(std::string_view section, std::string_view key, const std::string& fileName) {
    std::ifstream file = OpenFile(fileName);
    if (!file) return std::nullopt;
    bool inSection = false;
    bool firstLine = true;
    std::string line;
    while (std::getline(file, line)) {
        std::string_view text = line;
        if (firstLine && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 byte order mark
        firstLine = false;
        text = Trim(text);
        if (text.empty() || text.front() == ';' || text.front() == '#') continue;
        if (text.front() == '[') {
            // Only the first section of the name counts, so a later one ends the search.
            if (inSection) return std::nullopt;
            // For "[Main]" the bracket is at 5, so 4 characters are taken. Without a closing
            // bracket the count is huge and substr takes the rest of the line.
            inSection = SameName(Trim(text.substr(1, text.find(']') - 1)), section);
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        // The first matching key wins. "Key=" counts as found with an empty value, so the default
        // is not used for it.
        if (SameName(Trim(text.substr(0, equals)), key))
            return std::string(Unquote(Trim(text.substr(equals + 1))));
    }
    return std::nullopt;
}

}  // namespace

int GetPrivateProfileString(std::string_view Section, std::string_view Key, std::string_view Default,
                            char* Buffer, int BufferSize, const std::string& FileName) {
    if (Buffer == nullptr || BufferSize <= 0) return 0;
    const std::optional<std::string> found = FindValue(Section, Key, FileName);
    // The view points into found, which must outlive it. Only trailing spaces are cut from the
    // default; if it is all spaces or empty, npos + 1 wraps to 0 and nothing is left.
    const std::string_view value = found ? std::string_view(*found) : Default.substr(0, Default.find_last_not_of(' ') + 1);
    // One byte is kept for the terminator: "hello" with a buffer of 4 gives "hel" and returns 3.
    const std::size_t count = std::min(value.size(), static_cast<std::size_t>(BufferSize - 1));
    std::copy_n(value.data(), count, Buffer);
    Buffer[count] = '\0';
    return static_cast<int>(count);
}
