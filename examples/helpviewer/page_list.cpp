/*
 * Keeps a short list of page paths in memory and in a text file, one absolute path to a line. Load
 * replaces the list with what the file holds, and Save writes it whole. PutFirst, Add and Remove
 * change only memory, so a change lasts only once Save has run.
 */
#include "page_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

fs::path ViewerConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return fs::path(config) / "scrivet-help";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / ".config" / "scrivet-help";
    return {};
}

void TPageList::Load()
{
    pages_.clear();
    std::ifstream in(file_);
    // The size is tested before a line is read, and skipped lines do not count towards the limit.
    for (std::string line; pages_.size() < most_ && std::getline(in, line);)
        if (!line.empty() && line.front() == '/' && !Holds(line)) pages_.push_back(line);
}

bool TPageList::Save() const
{
    if (file_.empty()) return false;
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    std::string text;
    for (const std::string& page : pages_) text += page + '\n';
    // The new list in full beside the old one, on the disk, before it takes its name.
    std::string temp = (file_.parent_path() / ("." + file_.filename().string() + ".XXXXXX")).string();
    // Made in the same folder so that the rename stays within one file system and replaces the old
    // list in one step.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool written = true;
    // A single write may take only part of the text, so the loop goes on from where the last one
    // stopped.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // The call stands before "&& written" so that it runs after a failed write as well; the close
    // below likewise, which frees the descriptor.
    written = fsync(fd) == 0 && written;
    written = close(fd) == 0 && written;
    if (!written || std::rename(temp.c_str(), file_.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool TPageList::Holds(const std::string& page) const { return std::find(pages_.begin(), pages_.end(), page) != pages_.end(); }

void TPageList::PutFirst(const std::string& page)
{
    // Taking the page out first moves it instead of listing it twice.
    Remove(page);
    pages_.insert(pages_.begin(), page);
    if (pages_.size() > most_) pages_.resize(most_);
}

bool TPageList::Add(const std::string& page)
{
    if (Holds(page) || pages_.size() >= most_) return false;
    pages_.push_back(page);
    return true;
}

void TPageList::Remove(const std::string& page) { std::erase(pages_, page); }
