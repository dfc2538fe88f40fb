#pragma once
// A string in 12 bytes, for text held by the thousand (a page's words): up to
// 11 bytes live inline, a longer text in a block of its own after its length,
// from the small-object pool (the page's other objects come and go with it).
// Any bytes, NULs included. Byte-aligned, so it fills a gap before a pointer.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class SCRIVET_API TCompactString {
public:
    TCompactString() noexcept { bytes_[LastByte] = 0; }
    explicit TCompactString(std::string_view text) { Init(text); }
    TCompactString(const TCompactString& other) { Init(other.View()); }
    TCompactString(TCompactString&& other) noexcept
    {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[LastByte] = 0;
    }
    TCompactString& operator=(const TCompactString& other)
    {
        if (this != &other) Assign(other.View());
        return *this;
    }
    TCompactString& operator=(TCompactString&& other) noexcept
    {
        if (this == &other) return *this;
        Free();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[LastByte] = 0;
        return *this;
    }
    ~TCompactString() { Free(); }

    void Assign(std::string_view text);

    std::string_view View() const noexcept
    {
        if (IsInline()) return {bytes_, static_cast<std::size_t>(bytes_[LastByte])};
        return HeapView();
    }
    operator std::string_view() const noexcept { return View(); }
    std::size_t size() const noexcept { return View().size(); }
    bool empty() const noexcept { return View().empty(); }
    // Whether the text lives in a block apart, which freeing the string frees.
    bool HasBlock() const noexcept { return !IsInline(); }

private:
    static constexpr std::size_t LastByte = 11;
    static constexpr std::size_t InlineCapacity = 11;
    static constexpr unsigned char HeapMark = 0xFF;

    bool IsInline() const noexcept { return static_cast<unsigned char>(bytes_[LastByte]) != HeapMark; }
    // The heap block: the length, then the bytes.
    char* HeapBlock() const noexcept
    {
        char* block;
        std::memcpy(&block, bytes_, sizeof block);
        return block;
    }
    std::string_view HeapView() const noexcept
    {
        const char* block = HeapBlock();
        std::size_t size;
        std::memcpy(&size, block, sizeof size);
        return {block + sizeof size, size};
    }
    void Init(std::string_view text)
    {
        const std::size_t n = text.size();
        if (n > InlineCapacity) return InitOnHeap(text);
        // Two copies of a fixed length that overlap as much as they need to,
        // instead of a call to copy n bytes; what lies past n is never read.
        const char* s = text.data();
        if (n >= 8) {
            std::memcpy(bytes_, s, 8);
            std::memcpy(bytes_ + n - 8, s + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(bytes_, s, 4);
            std::memcpy(bytes_ + n - 4, s + n - 4, 4);
        } else if (n > 0) {
            bytes_[0] = s[0];
            bytes_[n / 2] = s[n / 2];
            bytes_[n - 1] = s[n - 1];
        }
        bytes_[LastByte] = static_cast<char>(n);
    }
    void InitOnHeap(std::string_view text);
    void FreeOnHeap() noexcept;
    void Free() noexcept
    {
        if (!IsInline()) FreeOnHeap();
    }

    char bytes_[12];
};

inline bool operator==(const TCompactString& a, const TCompactString& b) { return a.View() == b.View(); }

}  // namespace scrivet
