/*
 * Keeps each added page as one run of words, beside the line every word came from, and finds a
 * text by sliding its words along that run. Load empties the list and passes each page that
 * PageFileProblem lets through to Add; Find only reads what they left. As the run is not split by
 * line, a text may begin on one line and end on the next.
 */
#include "page_search.h"

#include <algorithm>
#include <fstream>

#include "help_contents.h"
#include "page_links.h"

namespace fs = std::filesystem;

namespace {
// Only A to Z change, byte for byte, so letters beyond ASCII must still match exactly.
std::string Folded(std::string_view s)
{
    std::string folded(s);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The words are views into text, which must outlive them. Only a space divides: runs of spaces
// give no empty word, and a tab stays inside its word.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}
}  // namespace

void TPageSearch::Add(std::string name, const std::vector<std::string>& markupLines)
{
    TPage page;
    page.name = std::move(name);
    page.lines.reserve(markupLines.size());
    for (const std::string& line : markupLines) {
        page.lines.push_back(ShownLineText(line));
        const int number = static_cast<int>(page.lines.size()) - 1;
        for (std::string_view word : Words(page.lines.back())) {
            // The three lists grow in step, so one index means the same word in each; Find relies
            // on it.
            page.words.emplace_back(word);
            page.foldedWords.push_back(Folded(word));
            page.wordLines.push_back(number);
        }
        if (page.title.empty()) page.title = page.lines.back();
    }
    if (page.title.empty()) page.title = page.name;
    pages_.push_back(std::move(page));
}

void TPageSearch::Load(const fs::path& folder)
{
    pages_.clear();
    for (const std::string& name : HelpPages(folder)) {
        const fs::path file = folder / name;
        if (PageFileProblem(file)) continue;
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
        Add(name, lines);
    }
}

std::vector<TSearchHit> TPageSearch::Find(std::string_view text, TSearchOptions options, std::size_t limit) const
{
    std::vector<TSearchHit> hits;
    const std::string foldedText = options.matchCase ? std::string(text) : Folded(text);
    // These views point into foldedText, which therefore has to live as long as they do.
    const std::vector<std::string_view> wanted = Words(foldedText);
    if (wanted.empty()) return hits;
    const auto matches = [&](const std::string& word, std::string_view part) {
        return options.wholeWords ? word == part : word.find(part) != std::string::npos;
    };
    for (const TPage& page : pages_) {
        const std::vector<std::string>& words = options.matchCase ? page.words : page.foldedWords;
        const std::size_t n = wanted.size();
        // A sum, since the sizes are unsigned: words.size() - n would wrap on a page with fewer
        // words than the text.
        for (std::size_t i = 0; i + n <= words.size(); ++i) {
            std::size_t k = 0;
            while (k < n && matches(words[i + k], wanted[k])) ++k;
            if (k < n) continue;
            const int line = page.wordLines[i];
            hits.push_back({page.name, page.title, line, page.lines[static_cast<std::size_t>(line)]});
            if (hits.size() >= limit) return hits;
            // Places never overlap: the next starts after this one.
            i += n - 1;
        }
    }
    return hits;
}
