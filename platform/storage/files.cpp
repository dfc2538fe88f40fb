#include <scrivet/platform/storage/files.h>

#include <filesystem>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace scrivet {

namespace {

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

bool IsRegularFile(const std::string& name, TFileState& state)
{
    struct stat info {};
    if (stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    state = {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string name)
{
    for (char& c : name) c = LowerAscii(c);
    return name;
}

// A folder's entry names by their lowered spelling; empty when it cannot be read.
using TFolderListing = std::unordered_map<std::string, std::vector<std::string>>;

TFolderListing ListFolder(const std::string& folder)
{
    TFolderListing listing;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    if (error) return listing;
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        // The key is worked out before name is moved from, since the subscript is evaluated ahead
        // of the argument of push_back.
        listing[Lowered(name)].push_back(std::move(name));
    }
    return listing;
}

// The listings kept while a scope lives; only the user-interface thread looks
// up files. Past this many folders they are listed afresh.
constexpr std::size_t KeptListings = 64;

struct TKeptListings {
    int scopes = 0;
    std::unordered_map<std::string, TFolderListing> folders;
};

TKeptListings& Kept()
{
    static TKeptListings kept;
    return kept;
}

}  // namespace

TFolderListingScope::TFolderListingScope() { ++Kept().scopes; }

TFolderListingScope::~TFolderListingScope()
{
    if (--Kept().scopes == 0) Kept().folders.clear();
}

std::string ResolveFileName(const std::string& fileName)
{
    TFileState state;
    return ResolveFileName(fileName, state);
}

std::string ResolveFileName(const std::string& fileName, TFileState& state)
{
    if (fileName.empty()) return {};
    if (IsRegularFile(fileName, state)) return fileName;
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    const std::string leaf = fileName.substr(folder.size());
    if (leaf.empty()) return {};
    TFolderListing fresh;
    const TFolderListing* listing = &fresh;
    if (TKeptListings& kept = Kept(); kept.scopes > 0) {
        auto it = kept.folders.find(folder);
        if (it == kept.folders.end()) {
            if (kept.folders.size() >= KeptListings) kept.folders.clear();
            it = kept.folders.emplace(folder, ListFolder(folder)).first;
        }
        listing = &it->second;
    } else {
        fresh = ListFolder(folder);
    }
    const auto spellings = listing->find(Lowered(leaf));
    if (spellings == listing->end()) return {};
    std::string found;
    TFileState foundState, spellingState;
    for (const std::string& name : spellings->second) {
        if (!IsRegularFile(folder + name, spellingState)) continue;
        if (!found.empty()) return {};  // two spellings: which one was meant is anyone's guess
        found = folder + name;
        foundState = spellingState;
    }
    if (!found.empty()) state = foundState;
    return found;
}

bool FileExists(const std::string& fileName) { return !ResolveFileName(fileName).empty(); }

std::ifstream OpenFile(const std::string& fileName)
{
    const std::string name = ResolveFileName(fileName);
    std::ifstream file;
    if (name.empty()) file.setstate(std::ios::failbit);
    else file.open(name, std::ios::binary);
    return file;
}

}  // namespace scrivet
