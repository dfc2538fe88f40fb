#include <scrivet/component/settings.h>

#include <array>

#include <scrivet/component/textutil.h>
#include <scrivet/platform/storage/profile.h>

namespace scrivet {

std::string ReadSetting(std::string_view Section, std::string_view Key, const std::string& FileName)
{
    constexpr std::string_view Missing = "nietsf";
    if (Section.empty() || Key.empty() || FileName.empty()) return {};
    // Room for 255 bytes and the NUL, plus the three bytes that tell whether
    // the 255-byte cut falls inside a UTF-8 sequence; CutShortString then cuts.
    std::array<char, MaxShortString + 1 + 3> buffer;
    const int count =
        GetPrivateProfileString(Section, Key, Missing, buffer.data(), static_cast<int>(buffer.size()), FileName);
    const std::string_view value(buffer.data(), static_cast<std::size_t>(count));
    if (value.empty() || value == Missing) return {};
    return CutShortString(std::string(value));
}

}  // namespace scrivet
