#include <scrivet/platform/storage/stringlist.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {
// Blocks grow with the bytes the list holds, so a short list takes little and
// a long one few allocations; a line longer than a block gets one of its own.
constexpr std::size_t FirstBlockSize = 256;
constexpr std::size_t LargestBlockSize = 64 * 1024;
// Replaced and deleted lines are only copied away once they are this many bytes.
constexpr std::size_t DiscardedBeforeCopying = 4096;

[[noreturn]] void IndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

std::string_view TStringList::StringView(int index) const
{
    if (index < 0 || index >= Count()) IndexError(index);
    return lines_[static_cast<size_t>(index)];
}

std::string_view TStringList::Store(std::string_view s)
{
    if (s.empty()) return {};
    if (s.size() > roomLeft_) {
        const std::size_t size =
            std::max(s.size(), std::clamp(bytesStored_ - bytesDiscarded_, FirstBlockSize, LargestBlockSize));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        room_ = blocks_.back().get();
        roomLeft_ = size;
    }
    std::memcpy(room_, s.data(), s.size());
    const std::string_view stored(room_, s.size());
    room_ += s.size();
    roomLeft_ -= s.size();
    bytesStored_ += s.size();
    return stored;
}

void TStringList::Append(std::string_view s)
{
    // By half again, not twice: the list of a long page is mostly its lines.
    if (lines_.size() == lines_.capacity()) lines_.reserve(lines_.size() + lines_.size() / 2 + 8);
    lines_.push_back(Store(s));
}

void TStringList::Discard(std::size_t bytes)
{
    bytesDiscarded_ += bytes;
    if (bytesDiscarded_ < DiscardedBeforeCopying || bytesDiscarded_ < bytesStored_ - bytesDiscarded_) return;
    TStringList kept(*this);
    Take(kept);
}

void TStringList::Take(TStringList& other) noexcept
{
    lines_ = std::move(other.lines_);
    blocks_ = std::move(other.blocks_);
    room_ = std::exchange(other.room_, nullptr);
    roomLeft_ = std::exchange(other.roomLeft_, 0);
    bytesStored_ = std::exchange(other.bytesStored_, 0);
    bytesDiscarded_ = std::exchange(other.bytesDiscarded_, 0);
    other.lines_.clear();
    other.blocks_.clear();
}

void TStringList::SetStrings(int index, const std::string& s)
{
    const std::size_t old = StringView(index).size();
    lines_[static_cast<size_t>(index)] = Store(s);
    Discard(old);
}

int TStringList::Add(const std::string& s)
{
    Append(s);
    return Count() - 1;
}

void TStringList::Insert(int index, const std::string& s)
{
    if (index < 0 || index > Count()) IndexError(index);
    lines_.insert(lines_.begin() + index, Store(s));
}

void TStringList::Delete(int index)
{
    const std::size_t old = StringView(index).size();
    lines_.erase(lines_.begin() + index);
    Discard(old);
}

void TStringList::Clear()
{
    TStringList empty;
    Take(empty);
}

void TStringList::Assign(const TStringList& other)
{
    if (this == &other) return;
    std::size_t bytes = 0;
    for (std::string_view line : other.lines_) bytes += line.size();
    Clear();
    lines_.reserve(other.lines_.size());
    // One block for all of them.
    if (bytes > 0) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        room_ = blocks_.back().get();
        roomLeft_ = bytes;
    }
    for (std::string_view line : other.lines_) lines_.push_back(Store(line));
}

int TStringList::IndexOf(const std::string& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (lines_[static_cast<size_t>(i)] == s) return i;
    return -1;
}

bool TStringList::operator==(const TStringList& other) const { return std::ranges::equal(lines_, other.lines_); }

std::string TStringList::Text() const
{
    std::size_t bytes = 0;
    for (std::string_view line : lines_) bytes += line.size() + 1;
    std::string text;
    text.reserve(bytes);
    for (std::string_view line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

void TStringList::SetText(const std::string& text)
{
    Clear();
    const std::string_view all(text);
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c != '\r' && c != '\n') continue;
        Append(all.substr(start, i - start));
        if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) Append(all.substr(start));
}

void TStringList::LoadFromFile(const std::string& fileName)
{
    std::ifstream file = OpenFile(fileName);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(), so an empty file loads as an empty list.
    if (!file.is_open() || file.bad()) throw EFOpenError("Cannot open file \"" + fileName + "\"");
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    SetText(text);
}

}  // namespace scrivet
