#include <scrivet/platform/graphics/scripts.h>

namespace scrivet {

namespace {
auto Byte(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }
}  // namespace

bool HoldsSpacelessRun(std::string_view text)
{
    // By the first two bytes of each sequence; a stray Windows-1252 byte that
    // looks like one only sends its word through the breaking rules, which
    // then find no place.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const unsigned char lead = Byte(text, i);
        if (lead < 0xC2 || (lead > 0xC2 && lead < 0xE0)) continue;  // U+00C0 to U+07FF hold none
        const unsigned char next = Byte(text, i + 1);
        switch (lead) {
        case 0xC2: if (next == 0xAD) return true; break;                                  // U+00AD soft hyphen
        case 0xE0: if (next >= 0xB8 && next <= 0xBB) return true; break;                  // Thai, Lao
        case 0xE1: if (next <= 0x87 || next == 0x9E || next == 0x9F) return true; break;  // Myanmar, jamo, Khmer
        case 0xE2:                                                                        // U+200B; U+2E80 on
            if (next >= 0xBA || (next == 0x80 && i + 2 < text.size() && Byte(text, i + 2) == 0x8B)) return true;
            break;
        case 0xEF: if ((next >= 0xA4 && next <= 0xAB) || next >= 0xBC) return true; break;  // compatibility, fullwidth
        case 0xF0: if (next >= 0xA0 && next <= 0xB3) return true; break;                  // ideographs beyond U+FFFF
        default:
            if (lead >= 0xE3 && lead <= 0xED) return true;  // CJK, kana, Yi, hangul
        }
    }
    return false;
}

bool HoldsRightToLeft(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const unsigned char lead = Byte(text, i);
        if (lead < 0xD6 || (lead >= 0xE3 && lead <= 0xEE)) continue;  // U+3000 to U+EFFF hold none
        const unsigned char next = Byte(text, i + 1);
        if (lead == 0xD6 ? next >= 0x90 : lead <= 0xDF) return true;  // U+0590 to U+07FF
        if (lead == 0xE0 && next >= 0xA0 && next <= 0xA3) return true;  // to U+08FF
        if (lead == 0xEF && ((next >= 0xAC && next <= 0xB7) || (next >= 0xB9 && next <= 0xBB))) return true;
        if (lead == 0xE2 && i + 2 < text.size()) {  // marks and embeddings
            const unsigned char last = Byte(text, i + 2);
            if ((next == 0x80 && (last == 0x8F || last == 0xAB || last == 0xAE)) || (next == 0x81 && last == 0xA7))
                return true;
        }
        if (lead == 0xF0 && (next == 0x90 || next == 0x9E) && i + 2 < text.size() && Byte(text, i + 2) >= 0xA0)
            return true;  // U+10800 on, U+1E800 on
    }
    return false;
}

bool EndsWithSoftHyphen(std::string_view text) { return text.ends_with("\xC2\xAD"); }

}  // namespace scrivet
