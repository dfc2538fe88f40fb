/*
 * Puts texts over 15 bytes on the heap, packing pointer, length and mark into the object's own 16
 * bytes.
 */
#include <scrivet/platform/core/compact_string.h>

#include <stdexcept>

namespace scrivet {

void TCompactString::InitOnHeap(std::string_view text)
{
    constexpr std::size_t SizeBytes = LastByte - sizeof(char*);
    if (text.size() >> (8 * SizeBytes) != 0) throw std::length_error("TCompactString too long");
    char* data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    std::memcpy(bytes_, &data, sizeof data);
    std::size_t size = text.size();
    // Lowest byte first, as HeapSize reads it: 300 gives 0x2C in byte 8, 0x01 in byte 9, then
    // zeros.
    for (std::size_t i = sizeof(char*); i < LastByte; ++i, size >>= 8) bytes_[i] = static_cast<char>(size & 0xFF);
    bytes_[LastByte] = static_cast<char>(HeapMark);
}

// When the copy throws, the old text is still intact.
void TCompactString::Assign(std::string_view text)
{
    // Built apart first: the text may lie inside this string.
    TCompactString copy(text);
    *this = std::move(copy);
}

}  // namespace scrivet
