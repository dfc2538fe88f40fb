/*
 * Maps words to their measured widths with linear probing over a power-of-two table. Entry makes
 * room first, then hashes the word and walks from its home slot to a match or a free slot. Slots
 * hold offsets into the shared buffer rather than pointers, so appending a word may move the
 * buffer without harm.
 */
#include <scrivet/component/markup/word_widths.h>

#include <cstring>

namespace scrivet {

uint32_t TWordWidths::Hash(std::string_view word)
{
    // Eight bytes at a time, each step mixed by a multiply and a shift; the
    // last eight of a word that has them end it, over bytes already taken.
    constexpr uint64_t Mix = 0xFF51AFD7ED558CCDull;
    // The length is mixed in from the start, so a short word and the same word followed by zero
    // bytes start from different states.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ word.size();
    const auto step = [&](uint64_t v) {
        h = (h ^ v) * Mix;
        h ^= h >> 32;
    };
    const char* p = word.data();
    const std::size_t n = word.size();
    uint64_t v = 0;
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        step(v);
    } else {
        // Twelve bytes take one step here over bytes 0 to 7, then one below over bytes 4 to 11;
        // exactly eight skip the loop.
        for (std::size_t at = 0; at + 8 < n; at += 8) {
            std::memcpy(&v, p + at, 8);
            step(v);
        }
        std::memcpy(&v, p + n - 8, 8);
        step(v);
    }
    return static_cast<uint32_t>(h);
}

TWordWidths::TWord& TWordWidths::Entry(std::string_view word, bool& added)
{
    // Keeps a quarter of the slots free, so the probe below always meets a free one and ends. 256
    // slots hold 192 words; the next call doubles them, even for a known word. An empty table
    // grows here too, before the mask is taken from its size.
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    const uint32_t hash = Hash(word);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        TSlot& slot = slots_[at];
        if (slot.length == 0) {
            // The offset is the buffer's size before the append, so this must precede it. An empty
            // word would leave length 0 and the slot would still count as free.
            slot = {words_.size(), static_cast<uint32_t>(word.size()), hash, {}};
            words_.append(word);
            ++used_;
            added = true;
            return slot.word;
        }
        if (slot.hash == hash && slot.length == word.size() &&
            std::memcmp(words_.data() + slot.offset, word.data(), word.size()) == 0) {
            added = false;
            return slot.word;
        }
    }
}

void TWordWidths::Grow()
{
    std::vector<TSlot> old(slots_.empty() ? 256 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    // The words are distinct and carry their hashes, so each needs only a free slot, with no
    // hashing or comparing.
    for (const TSlot& slot : old) {
        if (slot.length == 0) continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].length != 0) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace scrivet
