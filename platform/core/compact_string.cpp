#include <scrivet/platform/core/compact_string.h>

namespace scrivet {

void TCompactString::InitOnHeap(std::string_view text)
{
    const std::size_t size = text.size();
    char* block = new char[sizeof size + size];
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    std::memcpy(bytes_, &block, sizeof block);
    bytes_[LastByte] = static_cast<char>(HeapMark);
}

void TCompactString::Assign(std::string_view text)
{
    // Built apart first: the text may lie inside this string.
    TCompactString copy(text);
    *this = std::move(copy);
}

}  // namespace scrivet
