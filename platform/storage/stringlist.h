#pragma once
// An ordered list of strings. The lines' bytes are kept together in a few
// blocks instead of a heap string a line: a box keeps its page's markup here,
// thousands of lines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class SCRIVET_API TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList& other) { Assign(other); }
    TStringList& operator=(const TStringList& other)
    {
        Assign(other);
        return *this;
    }
    TStringList(TStringList&& other) noexcept { Take(other); }
    TStringList& operator=(TStringList&& other) noexcept
    {
        if (this != &other) Take(other);
        return *this;
    }

    int Count() const { return static_cast<int>(lines_.size()); }
    // A copy of the line. Throws EListError for an index outside the list.
    std::string Strings(int index) const { return std::string(StringView(index)); }
    // The line where the list keeps it, valid until the list next changes.
    // Throws EListError for an index outside the list.
    std::string_view StringView(int index) const;
    void SetStrings(int index, const std::string& s);
    std::string operator[](int index) const { return Strings(index); }

    int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    void Assign(const TStringList& other);
    int IndexOf(const std::string& s) const;

    // The lines joined, each ended by a line break; setting splits at LF, CR LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    // Replaces the lines with those of a file, split as SetText splits; a UTF-8
    // byte order mark at its start is dropped and the bytes stay as they are.
    // Throws EFOpenError when the file cannot be opened or read.
    void LoadFromFile(const std::string& fileName);

    bool operator==(const TStringList& other) const;

private:
    // Copies the bytes into the newest block, or a new one, and returns them there.
    std::string_view Store(std::string_view s);
    void Append(std::string_view s);
    // Bytes of replaced and deleted lines still in the blocks; once they pass
    // the bytes in use, the lines are copied into fresh blocks.
    void Discard(std::size_t bytes);
    void Take(TStringList& other) noexcept;

    std::vector<std::string_view> lines_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* room_ = nullptr;
    std::size_t roomLeft_ = 0;
    std::size_t bytesStored_ = 0;
    std::size_t bytesDiscarded_ = 0;
};

}  // namespace scrivet
