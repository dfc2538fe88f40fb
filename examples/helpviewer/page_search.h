#pragma once
// Search across the pages of a help folder: the pages are read once into
// their words, then any number of searches runs over them.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TSearchOptions {
    bool matchCase = false;
    bool wholeWords = false;
};

// One place found: the page (relative to the folder), its title, the markup
// line (0-based) its first word stands on, and that line's shown text.
struct TSearchHit {
    std::string page;
    std::string title;
    int line = 0;
    std::string text;
};

class TPageSearch {
public:
    // A page as shown (commands gone): its lines, and each word of them as
    // written, in lower case, and the line it stands on.
    struct TPage {
        std::string name;
        std::string title;
        std::vector<std::string> lines;
        std::vector<std::string> words;
        std::vector<std::string> foldedWords;
        std::vector<int> wordLines;
    };
    void Add(std::string name, const std::vector<std::string>& markupLines);
    // Reads every page of the folder.
    void Load(const std::filesystem::path& folder);
    std::size_t PageCount() const { return pages_.size(); }

    // Where the words of text stand in that order on the pages, page by page;
    // a word of the text may be part of a word of a page, as in the page's
    // own find, unless wholeWords. At most limit places.
    std::vector<TSearchHit> Find(std::string_view text, TSearchOptions options, std::size_t limit = 1000) const;

private:
    std::vector<TPage> pages_;
};
