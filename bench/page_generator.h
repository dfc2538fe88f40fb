#pragma once
// A deterministic page for the benchmarks: the same words, lines and runs of
// colour and bold on every machine and every run.
#include <cstdint>
#include <string>
#include <vector>

// A fixed linear congruential generator: the standard distributions differ
// between library implementations, this does not.
class TWordRandom {
public:
    explicit TWordRandom(uint32_t seed) : state_(seed) {}
    uint32_t Next(uint32_t bound)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % bound;
    }

private:
    uint32_t state_;
};

struct TPageLine {
    std::vector<std::string> words;
    bool red = false;
    bool bold = false;
};

constexpr int WordsPerLine = 12;
constexpr int RedEveryLine = 7;
constexpr int BoldEveryLine = 11;

// wordCount words of 2 to 10 letters, WordsPerLine to a line; every
// RedEveryLine-th line is red and every BoldEveryLine-th line bold.
std::vector<TPageLine> GeneratePage(int wordCount);

// The page as the box's markup, one entry per line.
std::vector<std::string> PageMarkup(const std::vector<TPageLine>& page);

// The page as HTML, one paragraph per line, with the same colour and bold runs.
std::string PageHtml(const std::vector<TPageLine>& page);
