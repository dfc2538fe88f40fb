#pragma once
// The widths of the shaped words a pass measured in one face, each with what
// its script tells of the line it stands in: a table open by address over the
// words' bytes, the words kept end to end in one buffer, so that a word seen
// again costs one hash of its bytes and one comparison.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrivet {

class TWordWidths {
public:
    struct TWord {
        int width = 0;
        // A line of such words alone reads them in reverse (ReadsRightToLeftAlone).
        bool readsRightToLeft = false;
    };
    // The entry for word (never empty); a new one, added set, for the caller to
    // fill when the table had none. Good until the next call.
    TWord& Entry(std::string_view word, bool& added);

private:
    struct TSlot {
        std::size_t offset = 0;  // of the word in words_
        uint32_t length = 0;     // 0 for a free slot
        uint32_t hash = 0;
        TWord word;
    };
    static uint32_t Hash(std::string_view word);
    void Grow();
    std::vector<TSlot> slots_;  // a power of two of them, or none
    std::size_t used_ = 0;
    std::string words_;
};

}  // namespace scrivet
