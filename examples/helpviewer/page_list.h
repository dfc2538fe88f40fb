#pragma once
// A short list of pages kept between runs, one absolute path a line in a small
// text file of the user's configuration folder: the bookmarks, the recent
// pages. A write goes to a temporary file beside it that then replaces it, so
// a crash or a full disk leaves the old list whole.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Where the viewer keeps its files: $XDG_CONFIG_HOME/scrivet-help, or
// ~/.config/scrivet-help; empty when neither is known.
std::filesystem::path ViewerConfigFolder();

class TPageList {
public:
    // A list kept in that file, of at most `most` pages.
    TPageList(std::filesystem::path file, std::size_t most) : file_(std::move(file)), most_(most) {}

    // Reads the file; a missing file is an empty list.
    void Load();
    // Writes the list; false (and the old file as it was) when it cannot.
    bool Save() const;

    const std::vector<std::string>& Pages() const { return pages_; }
    bool Holds(const std::string& page) const;
    // Puts the page first, once; the oldest beyond the most go.
    void PutFirst(const std::string& page);
    // Adds the page at the end unless it is there; false when it was.
    bool Add(const std::string& page);
    void Remove(const std::string& page);

private:
    std::filesystem::path file_;
    std::size_t most_;
    std::vector<std::string> pages_;
};
