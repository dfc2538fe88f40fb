// The profile reader on arbitrary bytes: the file read through the platform's
// profile function must give what parsing the same bytes gives, for the
// sections and keys the bytes themselves name and for names they do not hold.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include <scrivet/platform/storage/profile.h>

using namespace scrivet;

namespace {
// Every "[name]" and every text before a "=" in the input, and two names
// that are nowhere.
std::vector<std::string> NamesIn(std::string_view text)
{
    std::vector<std::string> names{"", "ScrivetStandard"};
    while (!text.empty() && names.size() < 6) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t close = line.find(']');
        if (line.starts_with('[') && close != std::string_view::npos)
            names.emplace_back(line.substr(1, close - 1));
        else if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            names.emplace_back(line.substr(0, equals));
    }
    return names;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StartFuzzApplication();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TProfile profile(text);
    WriteHomeFile("profile.ini", text);
    const std::string file = FuzzHome() + "/profile.ini";
    const std::vector<std::string> names = NamesIn(text);
    std::array<char, 260> buffer;
    // The buffer's size comes from the input too, the smallest included.
    const int bufferSize = 1 + static_cast<int>(size % 256);
    for (const std::string& section : names)
        for (const std::string& key : names) {
            const std::string* value = profile.Find(section, key);
            buffer.fill('\x7f');
            const int count = GetPrivateProfileString(section, key, "dflt  ", buffer.data(), bufferSize, file);
            const std::string expected = std::string(value ? *value : "dflt").substr(0, bufferSize - 1);
            FuzzCheck(std::string_view(buffer.data(), static_cast<std::size_t>(count)) == expected,
                      "the file reads as its bytes parse");
            FuzzCheck(buffer[static_cast<std::size_t>(count)] == '\0', "the value ends in a NUL");
        }
    return 0;
}
