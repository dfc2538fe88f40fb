#pragma once
// Reading of profile (INI) files: [section] lines and key=value lines.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// The largest profile file read; a larger one reads as missing.
constexpr std::size_t MaxProfileFileSize = 256 * 1024;

// The sections and keys of a profile file's text. Section and key names match
// without regard to ASCII case; names and values are trimmed, and a value
// enclosed in matching quotes loses them. Only the first section of a name is
// searched and the first of repeated keys wins. Lines starting with ';' or '#'
// are comments; a UTF-8 byte order mark and CRLF line ends are accepted.
class SCRIVET_API TProfile {
public:
    explicit TProfile(std::string_view text = {});
    // The value, or nullptr when the section or the key is missing.
    const std::string* Find(std::string_view section, std::string_view key) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections_;
};

// What the profile cache knows of a file without reading it.
struct SCRIVET_API TProfileFileStatus {
    bool regular = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    // Last change of the contents and of the status, in nanoseconds since 1970.
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const TProfileFileStatus&) const = default;
};

// How the cache looks at a file (false: it cannot) and at the time now, in
// nanoseconds since 1970. Given empty functions, it uses the system's again.
// For tests: a file system whose time stamps are coarser than the changes.
using TProfileStatusReader = std::function<bool(const std::string& fileName, TProfileFileStatus& status)>;
using TProfileClock = std::function<int64_t()>;
SCRIVET_API void SetProfileCacheSeams(TProfileStatusReader status, TProfileClock clock);

// Copies the value of Key in Section of FileName, or Default when the file,
// the section or the key is missing, into Buffer: at most BufferSize - 1
// bytes, then a NUL. Returns the number of bytes copied, the NUL not counted.
// Trailing blanks of Default are dropped. The file is found as ResolveFileName
// (platform/storage/files.h) finds it; a file that is not a regular file, or is larger
// than MaxProfileFileSize, reads as missing.
//
// The file is looked at afresh at every call, but parsed again only when it
// changed: its identity, size and times are compared with the last read, and
// while its last change is too recent for its time stamp to tell a later one
// apart, its bytes are compared too. A name no file has exactly, found under
// another spelling or not at all, is looked for again in its folder only when
// the folder's status changed or was as recent.
SCRIVET_API int GetPrivateProfileString(std::string_view Section, std::string_view Key, std::string_view Default,
                                        char* Buffer, int BufferSize, const std::string& FileName);

}  // namespace scrivet
