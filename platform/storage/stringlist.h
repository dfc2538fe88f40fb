#pragma once
// An ordered list of strings.
#include <string>
#include <vector>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class SCRIVET_API TStringList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws EListError for an index outside the list.
    const std::string& Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    const std::string& operator[](int index) const { return Strings(index); }

    int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear() { items_.clear(); }
    void Assign(const TStringList& other) { items_ = other.items_; }
    int IndexOf(const std::string& s) const;

    // The lines joined, each ended by a line break; setting splits at LF, CR LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    // Replaces the lines with those of a file, split as SetText splits; a UTF-8
    // byte order mark at its start is dropped and the bytes stay as they are.
    // Throws EFOpenError when the file cannot be opened or read.
    void LoadFromFile(const std::string& fileName);

    bool operator==(const TStringList&) const = default;

private:
    std::vector<std::string> items_;
};

}  // namespace scrivet
