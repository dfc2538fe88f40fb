#pragma once
// The bitmap: pixels read from a bitmap file. What the file holds decides how
// it reads, not its name, and a file that holds no bitmap does not read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>

namespace scrivet {

// Decoded pixels as 0xAARRGGBB, row by row from the top. Copies of a bitmap
// share them; they never change once read.
struct SCRIVET_API TBitmapPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

// A bitmap file whose header claims a side longer than this holds no bitmap as
// far as the loader goes: a glyph of a button is a few dozen pixels a side.
constexpr int MaxBitmapSide = 1024;

class SCRIVET_API TBitmap {
public:
    int Width() const { return pixels_ ? pixels_->width : 0; }
    int Height() const { return pixels_ ? pixels_->height : 0; }
    bool Empty() const { return !pixels_; }

    // Throws EFOpenError when the file cannot be read and EInvalidGraphic when
    // it holds no bitmap or one larger than MaxBitmapSide; the bitmap then keeps
    // what it held.
    void LoadFromFile(const std::string& fileName);
    // As LoadFromFile when a file of that name exists; false, the bitmap
    // unchanged, when none does. One look at the file serves both.
    bool LoadFromFileIfExists(const std::string& fileName);

    // The colour of a pixel; clBlack outside the bitmap.
    TColor Pixel(int x, int y) const;
    const TBitmapPixels* Pixels() const { return pixels_.get(); }

private:
    std::shared_ptr<const TBitmapPixels> pixels_;
};

// While one lives (they nest), a bitmap file read under a name is looked at
// once for that name: later reads of the name take the pixels read then, and
// a file changed meanwhile is read afresh only after the last scope ends. A
// name with no file is looked for again each time. The content pass holds one
// for its page, whose icons all read the same few glyph files.
class SCRIVET_API TBitmapFileScope {
public:
    TBitmapFileScope();
    ~TBitmapFileScope();
    TBitmapFileScope(const TBitmapFileScope&) = delete;
    TBitmapFileScope& operator=(const TBitmapFileScope&) = delete;
};

// The backend's reader behind both, with their failures; none for a file that
// does not exist when a missing file is no failure.
SCRIVET_API std::shared_ptr<const TBitmapPixels> ReadBitmapFile(const std::string& fileName, bool missingFails);

}  // namespace scrivet
