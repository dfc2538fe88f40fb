#pragma once
// A picture loaded from a file: a bitmap or an icon, with its own size. The
// kind is chosen by the file name's extension; the pixels are decoded by the
// backend and shared by copies.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

// The decoded pixels, owned by the backend.
struct TPictureImage;
struct TFileState;

enum class TGraphicKind : uint8_t { Bitmap, Icon };

// A file whose header claims more than this is refused before any pixel is
// decoded: a side longer than MaxPictureSide, or more than MaxPictureBytes once
// decoded at four bytes a pixel. One decoded at fewer bits is widened to four
// bytes a pixel; where its source and a whole wide copy would pass the bound
// together it is widened a band at a time at the size it keeps, and refused
// when even that would pass it.
constexpr int MaxPictureSide = 16384;
constexpr int64_t MaxPictureBytes = int64_t{256} << 20;

// While a TPictureDecodeScope lives, the pictures decoded in it may take this
// much in all, counted from their headers as MaxPictureBytes is; a picture that
// would take more is refused before any pixel is decoded.
constexpr int64_t MaxPagePictureBytes = int64_t{512} << 20;

struct SCRIVET_API TPictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const TPictureSize&) const = default;
};

// The size a picture of its own size is shown at.
using TShownSize = std::function<TPictureSize(TPictureSize natural)>;

// A picture loaded for a shown size keeps the pixels a screen this dense shows
// it with (device pixels to a pixel, 1 to start with), or the densest screen's
// when that is denser: a program that paints at a scale of its own says so
// before the page is built.
SCRIVET_API void SetPictureDeviceScale(int scale);

// While one lives (they nest), a file decoded for a shown size is decoded once
// and shared by every picture loaded from it for that size, as long as the file
// stays as it was, and the pictures decoded count against MaxPagePictureBytes.
// When the last one ends, its small pictures (up to 64 KB of pixels each, 1 MB
// in all) are kept for the next scope: a file named there again, still as it
// was, is not opened again. The content pass holds one for its page.
class SCRIVET_API TPictureDecodeScope {
public:
    TPictureDecodeScope();
    ~TPictureDecodeScope();
    TPictureDecodeScope(const TPictureDecodeScope&) = delete;
    TPictureDecodeScope& operator=(const TPictureDecodeScope&) = delete;
};

class SCRIVET_API TPicture {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return !image_; }

    // "BMP" for a bitmap, "ICO" for an icon, without regard to case; any other
    // extension throws EInvalidGraphic, and so does a file that does not read
    // as that kind (truncated, corrupt, or too large by its header). A file
    // that cannot be opened throws EFOpenError. On failure the picture keeps
    // what it held.
    //
    // Given the size it will be shown at, the picture keeps its pixels at that
    // size only (in device pixels), scaled once as drawing would scale them;
    // Width and Height stay its own.
    void LoadFromFile(const std::string& fileName, const TShownSize& shown = {});
    // The same for the file ResolveFileName has just found at path in state:
    // while a decode scope lives, a file decoded in it and still in that state
    // is neither looked up nor opened again.
    void LoadFromFoundFile(const std::string& path, const TFileState& state, const TShownSize& shown = {});

    const std::shared_ptr<const TPictureImage>& Image() const { return image_; }

    // Called whenever the picture changes.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void Load(const std::string& fileName, const TFileState* found, const TShownSize& shown);

    std::shared_ptr<const TPictureImage> image_;
    int width_ = 0;
    int height_ = 0;
    std::function<void()> onChange_;
};

// The kind a file name's extension names (the text after the last dot of the
// name's last part), or none.
SCRIVET_API bool GraphicKindOf(const std::string& fileName, TGraphicKind& kind);

// Performed by the backend: decodes the file as that kind, within the bounds,
// and keeps it at the shown size; natural is the picture's own size. Given
// found, fileName is the file ResolveFileName found in that state.
SCRIVET_API std::shared_ptr<const TPictureImage> DecodePictureFile(const std::string& fileName, TGraphicKind kind,
                                                                   const TShownSize& shown, TPictureSize& natural,
                                                                   const TFileState* found = nullptr);

}  // namespace scrivet
