#include <scrivet/platform/storage/profile.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>

#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {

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
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// What tells one state of a file from another without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A change this recent may share its time stamp with a later one (file systems
// keep times in ticks of up to two seconds).
constexpr time_t StampTick = 2;

// The file's bytes, expected to be size long; a file that grew past the limit
// since it was looked at reads as missing.
std::optional<std::string> ReadBytes(const std::string& fileName, std::size_t size) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes;
    for (std::size_t want = size + 1;; want = std::min(2 * bytes.size(), MaxProfileFileSize + 1)) {
        const std::size_t had = bytes.size();
        bytes.resize(want);
        file.read(bytes.data() + had, static_cast<std::streamsize>(want - had));
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > MaxProfileFileSize) return std::nullopt;
        if (bytes.size() < want) return bytes;
    }
}

// The last file read, kept while it stays as it was.
struct CachedFile {
    std::string name;
    FileStamp stamp;
    bool settled = false;  // its last change was older than a tick when it was read
    std::string bytes;
    TProfile profile;
};

const TProfile* ProfileOf(const std::string& name) {
    static CachedFile cache;
    if (name.empty()) return nullptr;
    const std::string fileName = ResolveFileName(name);
    struct stat info {};
    if (fileName.empty() || stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > MaxProfileFileSize)
        return nullptr;
    const FileStamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const bool settled = now.tv_sec - std::max(info.st_mtim.tv_sec, info.st_ctim.tv_sec) > StampTick;
    const bool sameFile = cache.name == fileName && cache.stamp == stamp;
    if (sameFile && cache.settled) return &cache.profile;
    std::optional<std::string> bytes = ReadBytes(fileName, static_cast<std::size_t>(info.st_size));
    if (!bytes) return nullptr;
    if (!sameFile || *bytes != cache.bytes) {
        cache.name = fileName;
        cache.profile = TProfile(*bytes);
        cache.bytes = std::move(*bytes);
    }
    cache.stamp = stamp;
    cache.settled = settled;
    return &cache.profile;
}

}  // namespace

TProfile::TProfile(std::string_view text) {
    Section* current = nullptr;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 byte order mark
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            current = &sections_.emplace_back();
            current->name = Trim(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos) continue;
        current->entries.emplace_back(Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1))));
    }
}

const std::string* TProfile::Find(std::string_view section, std::string_view key) const {
    // Only the first section of the name counts.
    auto found = std::ranges::find_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
    if (found == sections_.end()) return nullptr;
    for (const auto& [name, value] : found->entries)
        if (SameName(name, key)) return &value;
    return nullptr;
}

int GetPrivateProfileString(std::string_view Section, std::string_view Key, std::string_view Default,
                            char* Buffer, int BufferSize, const std::string& FileName) {
    if (Buffer == nullptr || BufferSize <= 0) return 0;
    const TProfile* profile = ProfileOf(FileName);
    const std::string* found = profile ? profile->Find(Section, Key) : nullptr;
    const std::string_view value = found ? std::string_view(*found) : Default.substr(0, Default.find_last_not_of(' ') + 1);
    const std::size_t count = std::min(value.size(), static_cast<std::size_t>(BufferSize - 1));
    std::copy_n(value.data(), count, Buffer);
    Buffer[count] = '\0';
    return static_cast<int>(count);
}

}  // namespace scrivet
