#pragma once
// Fonts are values: a copy shares its data until one side changes it, so every
// word label can hold a font of its own for the price of a pointer.
#include <cstdint>
#include <string>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/set.h>
#include <scrivet/platform/base/types.h>

namespace scrivet {

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// The resolved native face behind a font (metrics, glyph tables); owned by the
// text facility and shared by every font of the same name, height and style.
struct TFontFace;

class SCRIVET_API TFont {
public:
    // The longest face name the font facility holds, in bytes.
    static constexpr std::size_t MaxNameLength = 31;
    // The largest character height the facility renders, in pixels.
    static constexpr int MaxPixelHeight = 2048;
    static constexpr int PixelsPerInch = 96;

    TFont();
    // Every label holds a font, so copies are kept to a pointer and a count.
    TFont(const TFont& other) : d_(other.d_) { ++d_->refs; }
    TFont& operator=(const TFont& other)
    {
        if (d_ != other.d_) {
            ++other.d_->refs;
            Release();
            d_ = other.d_;
        }
        return *this;
    }
    ~TFont() { Release(); }

    const std::string& Name() const;
    // Throws EFontError for a name the facility cannot hold (too long, or with
    // control characters). A name that matches no installed face is kept; drawing
    // then falls back to the default face.
    void SetName(const std::string& name);

    // Size in points; Height in pixels at 96 pixels per inch, negative for a
    // character height, positive for a cell height.
    int Size() const;
    void SetSize(int points);  // throws EFontError past MaxPixelHeight
    int Height() const;
    void SetHeight(int pixels);  // throws EFontError past MaxPixelHeight

    TFontStyles Style() const;
    void SetStyle(TFontStyles style);

    TColor Color() const;
    void SetColor(TColor color);

    bool operator==(const TFont& other) const;
    // The same value by identity: one is a copy of the other, unchanged since.
    bool SharesData(const TFont& other) const { return d_ == other.d_; }

    // The text facility's face for this font, resolved once and cached.
    const TFontFace& Face() const { return d_->face ? *d_->face : ResolveFace(); }

private:
    struct Data {
        Data() = default;
        // A copy holds the face too; the face counts its holders.
        Data(const Data& other);
        Data& operator=(const Data&) = delete;
        ~Data();
        int refs = 1;
        std::string name;
        int height = 0;
        TFontStyles style;
        TColor color = clWindowText;
        mutable const TFontFace* face = nullptr;
    };
    Data* d_;
    void Detach();
    void ResetFace();
    void Release() noexcept
    {
        if (--d_->refs == 0) delete d_;
    }
    const TFontFace& ResolveFace() const;
};

}  // namespace scrivet
