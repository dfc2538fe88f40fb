#pragma once
// The help page with pictures and tables too, as a manual's page has them among
// its text: a 32 x 32 picture before every 200th line from the first, and a
// table of 3 rows by 4 columns of the line's words after every 200th line.
#include <string>
#include <vector>

#include "bench/page_generator.h"

constexpr int PictureEveryLine = 200;
constexpr int TableEveryLine = 200;
constexpr int ItemTableRows = 3;
constexpr int ItemTableCols = 4;

std::vector<std::string> ItemPageMarkup(const std::vector<TPageLine>& page);
