/*
 * Loading replaces the whole pixel block at once, so a read that throws leaves the old pixels in
 * place.
 */
#include <scrivet/platform/graphics/bitmap.h>

namespace scrivet {

void TBitmap::LoadFromFile(const std::string& fileName) { pixels_ = ReadBitmapFile(fileName, true); }

bool TBitmap::LoadFromFileIfExists(const std::string& fileName)
{
    std::shared_ptr<const TBitmapPixels> pixels = ReadBitmapFile(fileName, false);
    if (!pixels) return false;
    pixels_ = std::move(pixels);
    return true;
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (!pixels_ || x < 0 || y < 0 || x >= pixels_->width || y >= pixels_->height) return clBlack;
    // Red moves to the low byte and blue to the third, and the alpha is dropped: 0xFF112233 comes
    // out as 0x332211.
    uint32_t argb = pixels_->argb[static_cast<size_t>(y) * static_cast<size_t>(pixels_->width) + static_cast<size_t>(x)];
    return static_cast<TColor>(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
}

}  // namespace scrivet
