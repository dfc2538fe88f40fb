#pragma once
// Reading of the settings file.
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// The value of Key in Section of the profile file FileName, at most 255 bytes.
// Empty when an argument is empty, when the file, section or key is missing,
// when the value is empty or when it is exactly "nietsf" (the default asked for).
SCRIVET_API std::string ReadSetting(std::string_view Section, std::string_view Key, const std::string& FileName);

}  // namespace scrivet
