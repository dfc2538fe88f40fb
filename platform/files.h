#pragma once
#include <string>

// True when a regular file of that name exists; a relative name is taken from
// the process's current directory.
bool FileExists(const std::string& fileName);
