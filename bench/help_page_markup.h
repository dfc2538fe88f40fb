#pragma once
// The page with the items of a help page among its words: an entry point every
// 10 lines, a sound icon and a hidden text every 20, a rule every 50 and a
// frame round five lines every 100. The words are those of the plain page.
#include <string>
#include <vector>

#include "bench/page_generator.h"

constexpr int EntryPointEveryLine = 10;
constexpr int IconsEveryLine = 20;
constexpr int RuleEveryLine = 50;
constexpr int FrameEveryLine = 100;
constexpr int FramedLines = 5;

std::vector<std::string> HelpPageMarkup(const std::vector<TPageLine>& page);
