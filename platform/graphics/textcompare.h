#pragma once
// The form in which a reader's text and a page's are compared to find one in
// the other, in any script: Unicode's normalisation form C and, for either
// case, its case folding, so "ПРИВЕТ" finds "привет" and a precomposed "é"
// finds one written with a combining accent.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrivet {

struct TComparedText {
    // UTF-8.
    std::string text;
    // For each byte of text, the offset in the source of the character (with
    // its combining marks) it comes from, and the source's length after the
    // last; empty when text is the source byte for byte.
    std::vector<uint32_t> sourceAt;
};

// The compared form of a UTF-8 text (see Utf8Text), case-folded when foldCase.
TComparedText ComparedText(std::string_view utf8, bool foldCase);

}  // namespace scrivet
