/*
 * Makes and frees the block of a text too long to stand inline, and replaces a string's text.
 */
#include <scrivet/platform/core/compact_string.h>

#include <scrivet/platform/core/small_object_pool.h>

namespace scrivet {

void TCompactString::InitOnHeap(std::string_view text)
{
    const std::size_t size = text.size();
    auto* block = static_cast<char*>(SmallObjectPool::Allocate(sizeof size + size));
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    std::memcpy(bytes_, &block, sizeof block);
    // Inline lengths end at 11, so the mark cannot be taken for one.
    bytes_[LastByte] = static_cast<char>(HeapMark);
}

void TCompactString::FreeOnHeap() noexcept
{
    char* block = HeapBlock();
    std::size_t size;
    std::memcpy(&size, block, sizeof size);
    // The pool gets back the size it was asked for, hence the length is read first.
    SmallObjectPool::Release(block, sizeof size + size);
}

void TCompactString::Assign(std::string_view text)
{
    // Built apart first: the text may lie inside this string.
    TCompactString copy(text);
    *this = std::move(copy);
}

}  // namespace scrivet
