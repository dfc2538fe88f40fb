#pragma once
// What the side panel lists of a help folder: its contents (contents.txt, or
// each page's first line and its sections), its keywords (keywords.txt), and
// the places where a text stands on its pages.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One line of the contents: its depth (0 for a page), title and link target
// ("page.txt" or "page.txt#3", relative to the help folder).
struct TContentsEntry {
    int level = 0;
    std::string title;
    std::string target;
};
// One keyword of the index and the place it leads to.
struct TKeyword {
    std::string keyword;
    std::string target;
};

// The text a markup line shows: its commands gone, underscores as spaces,
// the spaces trimmed.
std::string ShownLineText(std::string_view line);

// The pages of a help folder, by their path relative to it, sorted; the
// folder's own contents.txt and keywords.txt are no pages.
std::vector<std::string> HelpPages(const std::filesystem::path& folder);

// contents.txt when the folder has one: one line a page, "Title|page.txt#N",
// indented by two spaces a level. Without it, each page by its first line,
// with its sections (each entry point by the line it stands on) below it.
std::vector<TContentsEntry> ReadContents(const std::filesystem::path& folder);
// keywords.txt: "keyword|page.txt#N" lines, sorted by keyword (either case).
std::vector<TKeyword> ReadKeywords(const std::filesystem::path& folder);
// The keywords that hold the filter's text (either case), in their order.
std::vector<TKeyword> FilterKeywords(const std::vector<TKeyword>& keywords, std::string_view filter);
