/*
 * Answers through stat, which follows symbolic links, so a link to a regular file counts and a
 * directory does not.
 */
#include "platform/files.h"

#include <sys/stat.h>

bool FileExists(const std::string& fileName)
{
    struct stat info {};
    return !fileName.empty() && stat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
