#pragma once
// Reading of profile (INI) files: [section] lines and key=value lines.
#include <string>
#include <string_view>

// Copies the value of Key in Section of FileName, or Default when the file,
// the section or the key is missing, into Buffer: at most BufferSize - 1
// bytes, then a NUL. Returns the number of bytes copied, the NUL not counted.
// Section and key names match without regard to ASCII case; names and values
// are trimmed, and a value enclosed in matching quotes loses them. Trailing
// blanks of Default are dropped. Only the first section of a name is searched
// and the first of repeated keys wins. Lines starting with ';' or '#' are
// comments. The file is found as ResolveFileName (platform/files.h) finds it.
int GetPrivateProfileString(std::string_view Section, std::string_view Key, std::string_view Default,
                            char* Buffer, int BufferSize, const std::string& FileName);
