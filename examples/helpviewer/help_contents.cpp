/*
 * Builds the side panel's lists from the text files of a help folder. Files are read through
 * ReadLines, which gives no lines for one that PageFileProblem objects to, so a missing list comes
 * out empty rather than as an error. ReadContents prefers the contents file and otherwise scans
 * the pages HelpPages finds; ReadKeywords sorts the list that FilterKeywords later narrows.
 * Nothing is kept between calls, so each read goes to the disk again.
 */
#include "help_contents.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "page_links.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view ContentsFile = "contents.txt", KeywordsFile = "keywords.txt";

// The result is a view into the argument's text and must not outlive it. The carriage return
// matters because ReadLines opens files as binary and leaves it on the line.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Lines past the limit are dropped without a word.
std::vector<std::string> ReadLines(const fs::path& file, std::size_t most = 100000)
{
    std::vector<std::string> lines;
    if (PageFileProblem(file)) return lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; lines.size() < most && std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

// Folds ASCII letters only, whatever the locale; other bytes, those of UTF-8 letters among them,
// stay as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view s)
{
    std::string folded(s);
    std::transform(folded.begin(), folded.end(), folded.begin(), Lower);
    return folded;
}

// "title|target" split at its last bar; nothing when either side is empty.
bool SplitEntry(std::string_view line, std::string& title, std::string& target)
{
    // Splitting at the last bar lets a title hold bars: "a|b|page.txt" gives "a|b" and "page.txt".
    const auto bar = line.rfind('|');
    if (bar == std::string_view::npos) return false;
    title = std::string(Trimmed(line.substr(0, bar)));
    target = std::string(Trimmed(line.substr(bar + 1)));
    return !title.empty() && !target.empty();
}
}  // namespace

std::string ShownLineText(std::string_view line)
{
    std::string text;
    // Depth counts nested braces within this one line. An unclosed { hides the rest of the line,
    // and a } with nothing open is shown as text.
    int depth = 0;
    for (char c : line) {
        if (c == '{') ++depth;
        else if (c == '}' && depth > 0) --depth;
        else if (depth == 0 && c != '\r') text += c == '_' ? ' ' : c;
    }
    // Runs of spaces a command left read as one.
    std::string single;
    for (char c : Trimmed(text))
        if (c != ' ' || single.empty() || single.back() != ' ') single += c;
    return single;
}

std::vector<std::string> HelpPages(const fs::path& folder)
{
    std::vector<std::string> pages;
    std::error_code ec;
    auto options = fs::directory_options::skip_permission_denied;
    // An error in opening the folder or stepping on ends the walk; the pages found by then are
    // still returned.
    for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end; it.increment(ec)) {
        // The folder's own pages only: no link leads out through a symbolic link.
        if (it->is_symlink(ec)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec) || it->path().extension() != ".txt") continue;
        // The path is relative with forward slashes, so only a list file at the top is left out:
        // "sub/contents.txt" is a page.
        const std::string name = it->path().lexically_relative(folder).generic_string();
        if (name != ContentsFile && name != KeywordsFile) pages.push_back(name);
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

std::vector<TContentsEntry> ReadContents(const fs::path& folder)
{
    std::vector<TContentsEntry> entries;
    for (const std::string& line : ReadLines(folder / ContentsFile)) {
        std::size_t spaces = line.find_first_not_of(' ');
        if (spaces == std::string::npos) continue;
        TContentsEntry entry;
        // Four leading spaces give level 2, three give level 1.
        entry.level = static_cast<int>(spaces / 2);
        if (SplitEntry(line, entry.title, entry.target)) entries.push_back(std::move(entry));
    }
    // A contents file without one valid entry counts as absent.
    if (!entries.empty()) return entries;
    for (const std::string& page : HelpPages(folder)) {
        const std::vector<std::string> lines = ReadLines(folder / page);
        std::string title;
        for (const std::string& line : lines)
            if (title = ShownLineText(line); !title.empty()) break;
        // A page that shows no text at all is listed by its file name.
        entries.push_back({0, title.empty() ? page : title, page});
        int number = 0;
        for (const std::string& line : lines) {
            // Every entry point of the line counts, as the box numbers them.
            const std::string folded = Folded(line);
            // Two markers on one line make two entries of the same title, such as "page.txt#1" and
            // "page.txt#2".
            for (std::size_t at = folded.find("{entrypoint"); at != std::string::npos;
                 at = folded.find("{entrypoint", at + 1)) {
                ++number;
                const std::string section = ShownLineText(line);
                entries.push_back({1, section.empty() ? "Section " + std::to_string(number) : section,
                                   page + "#" + std::to_string(number)});
            }
        }
    }
    return entries;
}

std::vector<TKeyword> ReadKeywords(const fs::path& folder)
{
    std::vector<TKeyword> keywords;
    for (const std::string& line : ReadLines(folder / KeywordsFile)) {
        TKeyword keyword;
        if (SplitEntry(line, keyword.keyword, keyword.target)) keywords.push_back(std::move(keyword));
    }
    // The stable sort keeps keywords that differ only in case in their file order.
    std::stable_sort(keywords.begin(), keywords.end(),
                     [](const TKeyword& a, const TKeyword& b) { return Folded(a.keyword) < Folded(b.keyword); });
    return keywords;
}

std::vector<TKeyword> FilterKeywords(const std::vector<TKeyword>& keywords, std::string_view filter)
{
    // A blank filter becomes empty text, which is found in every keyword, so the whole list stays.
    const std::string wanted = Folded(Trimmed(filter));
    std::vector<TKeyword> kept;
    for (const TKeyword& k : keywords)
        if (Folded(k.keyword).find(wanted) != std::string::npos) kept.push_back(k);
    return kept;
}
