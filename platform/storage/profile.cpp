#include <scrivet/platform/storage/profile.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>

#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {

// The carriage return counts as a blank, which is how CRLF lines lose it: lines are cut at the
// line feed alone.
constexpr std::string_view Blanks = " \t\r\v\f";

std::string_view Trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(Blanks) - first + 1);
}

// Bytes outside A to Z pass unchanged, so accented letters in a name must match exactly, whatever
// the locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool SystemStatus(const std::string& fileName, TProfileFileStatus& status)
{
    struct stat info {};
    if (stat(fileName.c_str(), &info) != 0) return false;
    auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    status = {S_ISREG(info.st_mode), info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
    return true;
}

int64_t SystemClock()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct TSeams {
    TProfileStatusReader status = SystemStatus;
    TProfileClock clock = SystemClock;
};

TSeams& Seams()
{
    static TSeams seams;
    return seams;
}

// A change this recent may share its time stamp with a later one (file systems
// keep times in ticks of up to two seconds).
constexpr int64_t StampTickNs = int64_t{2} * 1000000000;

// The file's bytes, expected to be size long; a file that grew past the limit
// since it was looked at reads as missing.
std::optional<std::string> ReadBytes(const std::string& fileName, std::size_t size)
{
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
    // The resolved name, empty until a file has been read.
    std::string name;
    TProfileFileStatus stamp;
    bool settled = false;  // its last change was older than a tick when it was read
    // Kept beside the parse so that a file with an unsettled stamp can be compared without parsing
    // it again.
    std::string bytes;
    TProfile profile;
};

bool Settled(const TProfileFileStatus& stamp)
{
    return Seams().clock() - std::max(stamp.modifiedNs, stamp.changedNs) > StampTickNs;
}

// The spelling found for a name that no file has exactly, kept while its
// folder's status stays as it was: a folder gets a new time stamp whenever a
// name in it comes or goes, so a program without its settings file looks at
// the folder each time instead of listing it.
struct KeptSpelling {
    std::string name;
    TProfileFileStatus folder;
    bool settled = false;
    std::string found;
};

// The name the file goes by (empty when there is none) and its status.
std::string FoundName(const std::string& name, TProfileFileStatus& stamp)
{
    if (Seams().status(name, stamp) && stamp.regular) return name;
    static KeptSpelling kept;
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
    TProfileFileStatus folderStamp;
    if (!Seams().status(folder, folderStamp)) return {};
    if (kept.name != name || kept.folder != folderStamp || !kept.settled) {
        const bool settled = Settled(folderStamp);
        kept = {name, folderStamp, settled, ResolveFileName(name)};
    }
    if (kept.found.empty() || !Seams().status(kept.found, stamp)) return {};
    return kept.found;
}

const TProfile* ProfileOf(const std::string& name)
{
    static CachedFile cache;
    if (name.empty()) return nullptr;
    TProfileFileStatus stamp;
    const std::string fileName = FoundName(name, stamp);
    if (fileName.empty() || !stamp.regular || stamp.size < 0 || static_cast<uint64_t>(stamp.size) > MaxProfileFileSize)
        return nullptr;
    const bool settled = Settled(stamp);
    const bool sameFile = cache.name == fileName && cache.stamp == stamp;
    if (sameFile && cache.settled) return &cache.profile;
    std::optional<std::string> bytes = ReadBytes(fileName, static_cast<std::size_t>(stamp.size));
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

TProfile::TProfile(std::string_view text)
{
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

const std::string* TProfile::Find(std::string_view section, std::string_view key) const
{
    // Only the first section of the name counts.
    auto found = std::ranges::find_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
    if (found == sections_.end()) return nullptr;
    for (const auto& [name, value] : found->entries)
        if (SameName(name, key)) return &value;
    return nullptr;
}

void SetProfileCacheSeams(TProfileStatusReader status, TProfileClock clock)
{
    Seams() = {status ? std::move(status) : TProfileStatusReader(SystemStatus),
               clock ? std::move(clock) : TProfileClock(SystemClock)};
}

int GetPrivateProfileString(std::string_view Section, std::string_view Key, std::string_view Default, char* Buffer,
                            int BufferSize, const std::string& FileName)
{
    if (Buffer == nullptr || BufferSize <= 0) return 0;
    const TProfile* profile = ProfileOf(FileName);
    const std::string* found = profile ? profile->Find(Section, Key) : nullptr;
    const std::string_view value =
        found ? std::string_view(*found) : Default.substr(0, Default.find_last_not_of(' ') + 1);
    const std::size_t count = std::min(value.size(), static_cast<std::size_t>(BufferSize - 1));
    std::copy_n(value.data(), count, Buffer);
    Buffer[count] = '\0';
    return static_cast<int>(count);
}

}  // namespace scrivet
