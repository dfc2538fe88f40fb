#include "bench/script_pages.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The 500 commonest ideographs begin at no fixed code point; a block of 2,000
// from U+4E00 on holds most of them.
std::string Word(TScript script, TWordRandom& random)
{
    std::string word;
    if (script == TScript::Chinese) {
        for (uint32_t n = 2 + random.Next(11); n > 0; --n) AppendUtf8(word, 0x4E00 + random.Next(2000));
    } else {
        // The Arabic letters alef to yeh, U+0627 to U+064A, but for the few marks between.
        for (uint32_t n = 2 + random.Next(9); n > 0; --n) {
            char32_t c = 0x0627 + random.Next(0x64A - 0x627 + 1);
            if (c >= 0x063B && c <= 0x0640) c -= 6;
            AppendUtf8(word, c);
        }
    }
    return word;
}

// A vocabulary of 1,000 words, as the plain page has, picked at random.
TBenchPage MakePage(TScript script, int wordCount)
{
    TWordRandom random(script == TScript::Chinese ? 11u : 13u);
    std::vector<std::string> vocabulary;
    for (int i = 0; i < 1000; ++i) vocabulary.push_back(Word(script, random));
    const int perLine = script == TScript::Chinese ? 7 : 12;
    TBenchPage page;
    page.wordCount = wordCount;
    for (int placed = 0; placed < wordCount;) {
        std::string line;
        for (int i = 0; i < perLine && placed < wordCount; ++i, ++placed) {
            if (i > 0 && (script == TScript::Arabic || i % 3 == 0)) line += ' ';
            line += vocabulary[random.Next(static_cast<uint32_t>(vocabulary.size()))];
        }
        page.markup.push_back(std::move(line));
    }
    return page;
}
}  // namespace

const TBenchPage& ScriptPage(TScript script, int wordCount)
{
    static std::map<std::pair<TScript, int>, TBenchPage> pages;
    auto found = pages.find({script, wordCount});
    if (found == pages.end()) found = pages.emplace(std::pair(script, wordCount), MakePage(script, wordCount)).first;
    return found->second;
}
