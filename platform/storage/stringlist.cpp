#include <scrivet/platform/storage/stringlist.h>

#include <iterator>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {
[[noreturn]] void IndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

const std::string& TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count()) IndexError(index);
    return items_[static_cast<size_t>(index)];
}

void TStringList::SetStrings(int index, const std::string& s)
{
    if (index < 0 || index >= Count()) IndexError(index);
    items_[static_cast<size_t>(index)] = s;
}

int TStringList::Add(const std::string& s)
{
    items_.push_back(s);
    return Count() - 1;
}

void TStringList::Insert(int index, const std::string& s)
{
    if (index < 0 || index > Count()) IndexError(index);
    items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count()) IndexError(index);
    items_.erase(items_.begin() + index);
}

int TStringList::IndexOf(const std::string& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)] == s) return i;
    return -1;
}

std::string TStringList::Text() const
{
    std::string text;
    for (const auto& s : items_) {
        text += s;
        text += '\n';
    }
    return text;
}

void TStringList::SetText(const std::string& text)
{
    items_.clear();
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            items_.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else
            line += c;
    }
    if (!line.empty()) items_.push_back(line);
}

void TStringList::LoadFromFile(const std::string& fileName)
{
    std::ifstream file = OpenFile(fileName);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) throw EFOpenError("Cannot open file \"" + fileName + "\"");
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    SetText(text);
}

}  // namespace scrivet
