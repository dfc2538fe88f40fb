#include <scrivet/platform/storage/files.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace scrivet {

namespace {

bool IsRegularFile(const std::string& name)
{
    struct stat info {};
    return stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::string ResolveFileName(const std::string& fileName)
{
    if (fileName.empty()) return {};
    if (IsRegularFile(fileName)) return fileName;
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    const std::string leaf = fileName.substr(folder.size());
    if (leaf.empty()) return {};
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    if (error) return {};
    std::string found;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!SameIgnoringCase(name, leaf) || !IsRegularFile(folder + name)) continue;
        if (!found.empty()) return {};  // two spellings: which one was meant is anyone's guess
        found = folder + name;
    }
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
