#pragma once
// The text of a stretch of the page as a reader would copy it: the words of one
// markup line joined by one space, one line break between markup lines, each
// row of a table as its fields joined by tabs.
#include <functional>
#include <string>

namespace scrivet {

class TScrivet;
class TSILabel;
class TStringGrid;

// A table's rows as its fields joined by tabs, each row after a line break
// unless out is empty.
void AppendTableText(const TStringGrid& grid, std::string& out);

// The text of the children first to last (child indexes, both included):
// every word label that takes says yes to, every shown hidden text, every table.
std::string PageText(const TScrivet& box, int first, int last, const std::function<bool(const TSILabel&)>& takes);

}  // namespace scrivet
