#pragma once
// Named markup templates from the settings file.
#include <cstdint>
#include <string>

namespace scrivet {

// Line with its character at Pos (counted from 1) replaced by "}" followed by
// the "markup" value of the settings section Name, cut at 255 bytes. A Pos
// outside Line, or a missing section or key, gives Line back unchanged.
std::string ExpandTemplate(const std::string& Line, const std::string& Name, int16_t Pos);
// The same without the cut, for a pass that cuts at its own line limit.
std::string SpliceTemplate(const std::string& Line, const std::string& Name, int Pos);

}  // namespace scrivet
