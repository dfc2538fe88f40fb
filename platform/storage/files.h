#pragma once
// Named files as stored pages and settings expect them: they were written for
// file names that ignore case. A relative name is taken from the process's
// current directory.
#include <cstdint>
#include <fstream>
#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// The name under which the regular file called fileName exists: fileName itself
// when a file is spelled exactly so; otherwise the one file in the same folder
// whose name equals the last part of fileName without regard to ASCII case (the
// folder part is used as written). Empty when there is none, or more than one
// such file to choose from.
SCRIVET_API std::string ResolveFileName(const std::string& fileName);

// A file as the system described it when it was found: any write, rename over
// it or change of its permissions gives another state.
struct SCRIVET_API TFileState {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const TFileState&) const = default;
};

// ResolveFileName, with the state of the file found (unchanged when none is):
// a name spelled as its file is looks the file up once.
SCRIVET_API std::string ResolveFileName(const std::string& fileName, TFileState& state);

// While one lives (they nest), each folder is listed at most once for the names
// not spelled exactly as their files are, and later such names are looked up
// in memory: a page naming thousands of missing files in a large folder lists
// it once. A file added to a folder meanwhile is seen only under its exact name.
class SCRIVET_API TFolderListingScope {
public:
    TFolderListingScope();
    ~TFolderListingScope();
    TFolderListingScope(const TFolderListingScope&) = delete;
    TFolderListingScope& operator=(const TFolderListingScope&) = delete;
};

// True when ResolveFileName finds a file.
SCRIVET_API bool FileExists(const std::string& fileName);

// The file ResolveFileName finds, opened for reading in binary; a failed stream
// when there is none.
SCRIVET_API std::ifstream OpenFile(const std::string& fileName);

}  // namespace scrivet
