#pragma once
// Which words are links, and which files a link may open: pages come from
// elsewhere, so a link reaches only pages inside the help folder (the folder
// of the first page opened) or below it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A word naming a page: "other.txt", or "other.txt#3" for its entry point 3.
struct TPageLink {
    std::string file;
    int entry = 0;
};

// The word without the punctuation a sentence puts round a name: what a
// reader hears a link called.
std::string_view Unpunctuated(std::string_view word);
// The link a word names, if it names one; punctuation that closes a sentence
// after the name does not count ("see other.txt." links to other.txt).
std::optional<TPageLink> ParsePageLink(std::string_view word);
// The web or mail address a word is (https://, http://, mailto:), the same
// punctuation aside; every other scheme leaves the word a word.
std::optional<std::string> ParseWebLink(std::string_view word);

class THelpFolder {
public:
    THelpFolder() = default;
    // The folder itself, made absolute and with its links resolved.
    explicit THelpFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return root_; }
    bool Empty() const { return root_.empty(); }

    // Why a name is not followed.
    enum class TRefusal { None, Outside, Climbs };
    // The file a link names from a page in the folder `from`, or none when the
    // name is absolute, has a ".." (why says whether it climbs out of the
    // folder or stays inside), or leads out of the folder through a symbolic
    // link. Case aside, the file is the one the library would open for it.
    std::optional<std::filesystem::path> Resolve(const std::filesystem::path& from, const std::string& name,
                                                 TRefusal* why = nullptr) const;
    // Whether a path lies in the folder or below it, its links resolved.
    bool Holds(const std::filesystem::path& path) const;
    // The file that opening path opens (the library takes another spelling of
    // a name without its exact file), all its links resolved, when that lies
    // in the folder; path itself when no file answers to it; none when the file
    // lies outside. Asked again each time a file is opened, since a file may
    // have been replaced by a link out meanwhile.
    std::optional<std::filesystem::path> Opened(const std::filesystem::path& path) const;
    // A path as the status line shows it: relative to the folder.
    std::string Shown(const std::filesystem::path& path) const;

private:
    std::filesystem::path root_;
};

// Why a page file cannot be read, or nothing when it can: a missing file, a
// folder, a device or pipe, a file too large for a page, or one that does not open.
std::optional<std::string> PageFileProblem(const std::filesystem::path& file);

// The most a page file may hold; a help page is a few hundred kilobytes at most.
constexpr std::uintmax_t MaxPageBytes = 16u << 20;
