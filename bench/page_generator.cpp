/*
 * Draws a page's words from a seeded vocabulary, then writes the page out as the box's markup or
 * as HTML. The vocabulary is made once per process, while the page's generator starts afresh from
 * its own seed on each call, so a short page holds the first words of a longer one. Both writers
 * read the same lines, so the two sides of a comparison get the same words and runs.
 */
#include "bench/page_generator.h"

#include <cstdint>

namespace {
const std::vector<std::string>& Vocabulary()
{
    static const std::vector<std::string> words = [] {
        constexpr int Size = 1000;
        TWordRandom random(20240601u);
        std::vector<std::string> v;
        v.reserve(Size);
        for (int i = 0; i < Size; ++i) {
            // The length is drawn before the letters, 2 + 0..8. Any added or reordered draw
            // changes all the words after it, and so the page being measured.
            std::string w(2 + random.Next(9), ' ');
            for (char& c : w) c = static_cast<char>('a' + random.Next(26));
            v.push_back(std::move(w));
        }
        return v;
    }();
    return words;
}
}  // namespace

std::vector<TPageLine> GeneratePage(int wordCount)
{
    const auto& vocabulary = Vocabulary();
    TWordRandom random(7u);
    std::vector<TPageLine> page;
    // The extra one is for a part-filled last line: 100 words make 9 lines, the last of 4 words.
    page.reserve(static_cast<size_t>(wordCount / WordsPerLine + 1));
    for (int placed = 0; placed < wordCount;) {
        TPageLine line;
        const int number = static_cast<int>(page.size()) + 1;
        line.red = number % RedEveryLine == 0;
        line.bold = number % BoldEveryLine == 0;
        for (int i = 0; i < WordsPerLine && placed < wordCount; ++i, ++placed)
            line.words.push_back(vocabulary[random.Next(static_cast<uint32_t>(vocabulary.size()))]);
        page.push_back(std::move(line));
    }
    return page;
}

std::vector<std::string> PageMarkup(const std::vector<TPageLine>& page)
{
    std::vector<std::string> lines;
    lines.reserve(page.size());
    for (const TPageLine& line : page) {
        std::string text;
        if (line.red) text += "{fontcolor=red} ";
        if (line.bold) text += "{fontstyle=b} ";
        for (size_t i = 0; i < line.words.size(); ++i) {
            if (i) text += ' ';
            text += line.words[i];
        }
        if (line.bold) text += " {fontstyle=n}";
        if (line.red) text += " {fontcolor=n}";
        lines.push_back(std::move(text));
    }
    return lines;
}

std::string PageHtml(const std::vector<TPageLine>& page)
{
    std::string html = "<html><body>";
    for (const TPageLine& line : page) {
        html += "<p style=\"margin:0\">";
        if (line.red) html += "<span style=\"color:#ff0000\">";
        if (line.bold) html += "<b>";
        for (size_t i = 0; i < line.words.size(); ++i) {
            if (i) html += ' ';
            html += line.words[i];
        }
        if (line.bold) html += "</b>";
        if (line.red) html += "</span>";
        html += "</p>";
    }
    html += "</body></html>";
    return html;
}
