#pragma once
// Bitmap and icon files written by the tests themselves, byte by byte, in each
// depth and compression the bitmap format has.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace bitmap_files {

enum class Compression : uint32_t { None = 0, Rle8 = 1, Rle4 = 2 };

// 0x00RRGGBB
using Rgb = uint32_t;

struct Bitmap {
    int width = 0;
    int height = 0;
    int bits = 24;
    Compression compression = Compression::None;
    bool topDown = false;
    // For 1, 4 and 8 bits: the palette and an index per pixel; otherwise a colour.
    std::vector<Rgb> palette;
    std::function<uint32_t(int x, int y)> pixel;
};

inline void Put16(std::string& s, uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, uint32_t v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// The pixel rows, bottom row first unless topDown.
inline std::string PixelData(const Bitmap& b)
{
    std::string data;
    for (int i = 0; i < b.height; ++i) {
        const int y = b.topDown ? i : b.height - 1 - i;
        if (b.compression == Compression::Rle8) {
            for (int x = 0; x < b.width; ++x) {
                data += '\x01';
                data += static_cast<char>(b.pixel(x, y));
            }
            data += std::string("\x00\x00", 2);
            continue;
        }
        if (b.compression == Compression::Rle4) {
            // Runs of two pixels that alternate between two indexes.
            for (int x = 0; x < b.width; x += 2) {
                const uint32_t a = b.pixel(x, y);
                const uint32_t c = x + 1 < b.width ? b.pixel(x + 1, y) : 0;
                data += static_cast<char>(x + 1 < b.width ? 2 : 1);
                data += static_cast<char>((a << 4) | c);
            }
            data += std::string("\x00\x00", 2);
            continue;
        }
        std::string row;
        uint32_t acc = 0;
        int used = 0;
        for (int x = 0; x < b.width; ++x) {
            const uint32_t p = b.pixel(x, y);
            switch (b.bits) {
            case 1:
            case 4:
            case 8:
                acc = (acc << b.bits) | p;
                used += b.bits;
                if (used == 8) {
                    row += static_cast<char>(acc);
                    acc = 0;
                    used = 0;
                }
                break;
            case 16:  // 5-5-5
                Put16(row, ((p >> 19) & 0x1F) << 10 | ((p >> 11) & 0x1F) << 5 | ((p >> 3) & 0x1F));
                break;
            case 24:
                row += static_cast<char>(p & 0xFF);
                row += static_cast<char>((p >> 8) & 0xFF);
                row += static_cast<char>((p >> 16) & 0xFF);
                break;
            case 32: Put32(row, p); break;
            }
        }
        if (used) row += static_cast<char>(acc << (8 - used));
        while (row.size() % 4) row += '\0';
        data += row;
    }
    if (b.compression != Compression::None) data += std::string("\x00\x01", 2);
    return data;
}

// The info header, palette and pixels, as a bitmap file and an icon both hold them.
inline std::string InfoAndPixels(const Bitmap& b, int headerHeight, const std::string& pixels)
{
    std::string s;
    Put32(s, 40);
    Put32(s, static_cast<uint32_t>(b.width));
    Put32(s, static_cast<uint32_t>(headerHeight));
    Put16(s, 1);
    Put16(s, static_cast<uint32_t>(b.bits));
    Put32(s, static_cast<uint32_t>(b.compression));
    Put32(s, static_cast<uint32_t>(pixels.size()));
    Put32(s, 2835);
    Put32(s, 2835);
    Put32(s, static_cast<uint32_t>(b.palette.size()));
    Put32(s, 0);
    for (Rgb c : b.palette) Put32(s, c);
    return s + pixels;
}

inline std::string BitmapBytes(const Bitmap& b)
{
    const std::string pixels = PixelData(b);
    const std::string body = InfoAndPixels(b, b.topDown ? -b.height : b.height, pixels);
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(b.palette.size()) * 4;
    std::string s = "BM";
    Put32(s, 14 + static_cast<uint32_t>(body.size()));
    Put32(s, 0);
    Put32(s, offset);
    return s + body;
}

// A header alone, claiming a picture of that size.
inline std::string BitmapHeaderOnly(int width, int height, int bits)
{
    Bitmap b;
    b.width = width;
    b.height = height;
    b.bits = bits;
    std::string body = InfoAndPixels(b, height, std::string());
    std::string s = "BM";
    Put32(s, 14 + static_cast<uint32_t>(body.size()));
    Put32(s, 0);
    Put32(s, 54);
    return s + body;
}

// An RLE8 bitmap of width by height in two colours, its data as given.
inline std::string TwoColourRle8(int width, int height, const std::string& data)
{
    Bitmap b;
    b.width = width;
    b.height = height;
    b.bits = 8;
    b.compression = Compression::Rle8;
    b.palette = {0x204080, 0xF0E0D0};
    const std::string body = InfoAndPixels(b, height, data);
    std::string s = "BM";
    Put32(s, 14 + static_cast<uint32_t>(body.size()));
    Put32(s, 0);
    Put32(s, 14 + 40 + 8);
    return s + body;
}

// An RLE8 bitmap of two colours whose data ends after a few pixels: a file of
// 66 bytes that decodes to a picture of any size, the rest in the
// first colour.
inline std::string EndedRle8(int width, int height)
{
    return TwoColourRle8(width, height, std::string("\x10\x01\x00\x01", 4));
}

// An RLE8 bitmap with every pixel written, in runs of at most 255: rows of
// the first colour and the second by turns, about 66 bytes a row of 8,192.
inline std::string FullRle8(int width, int height)
{
    std::string rows;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            rows += static_cast<char>(std::min(left, 255));
            rows += static_cast<char>(y & 1);
        }
        rows += std::string("\x00\x00", 2);
    }
    rows += std::string("\x00\x01", 2);
    return TwoColourRle8(width, height, rows);
}

// An icon of one 32-bit image: the colour rows, then an AND mask of zeros.
inline std::string IconBytes(int size, const std::function<uint32_t(int x, int y)>& argb)
{
    Bitmap b;
    b.width = b.height = size;
    b.bits = 32;
    b.pixel = argb;
    std::string pixels = PixelData(b);
    const int maskRow = ((size + 31) / 32) * 4;
    pixels += std::string(static_cast<size_t>(maskRow * size), '\0');
    const std::string image = InfoAndPixels(b, size * 2, pixels);
    std::string s;
    Put16(s, 0);
    Put16(s, 1);
    Put16(s, 1);
    s += static_cast<char>(size);
    s += static_cast<char>(size);
    s += '\0';
    s += '\0';
    Put16(s, 1);
    Put16(s, 32);
    Put32(s, static_cast<uint32_t>(image.size()));
    Put32(s, 22);
    return s + image;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A plain 24-bit picture: a horizontal gradient from red to blue.
inline Bitmap Gradient(int width, int height)
{
    Bitmap b;
    b.width = width;
    b.height = height;
    b.bits = 24;
    b.pixel = [width](int x, int) {
        const uint32_t t = static_cast<uint32_t>(255 * x / std::max(width - 1, 1));
        return (255 - t) << 16 | t;
    };
    return b;
}

}  // namespace bitmap_files
