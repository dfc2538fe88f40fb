#pragma once
// Fonts are values: a copy shares its data until one side changes it, so every
// word label can hold a font of its own for the price of a 32-bit number.
#include <cstddef>
#include <cstdint>
#include <new>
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
    // Every label holds a font, so copies are kept to a number and a count.
    TFont(const TFont& other) : id_(other.id_) { ++D()->refs; }
    TFont& operator=(const TFont& other)
    {
        if (id_ != other.id_) {
            ++other.D()->refs;
            Release();
            id_ = other.id_;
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
    bool SharesData(const TFont& other) const { return id_ == other.id_; }

    // The text facility's face for this font, resolved once and cached.
    const TFontFace& Face() const
    {
        const Data* d = D();
        return d->face ? *d->face : ResolveFace();
    }

private:
    friend class TFontReleases;
    struct Data {
        Data() = default;
        // A copy holds the face too; the face counts its holders.
        Data(const Data& other);
        Data& operator=(const Data&) = delete;
        ~Data();
        int refs = 1;
        // Its number, the place of its slot.
        uint32_t id = 0;
        std::string name;
        int height = 0;
        TFontStyles style;
        TColor color = clWindowText;
        mutable const TFontFace* face = nullptr;
    };
    // Every font's data lives in a slot of one reserved stretch, found by its
    // number, so a font takes 4 bytes, not a pointer's 8 (a page holds one per
    // word), and reaching the data costs no more than through a pointer. A
    // freed number is given out again.
    static constexpr std::size_t SlotSize = 64;
    static char* slots_;
    struct Numbers;
    static Numbers& TheNumbers();
    // A new data block, a copy of copyOf when given, in a slot of its own.
    static uint32_t Make(const Data* copyOf);
    static void Free(Data* data) noexcept;
    static Data* At(uint32_t id) { return std::launder(reinterpret_cast<Data*>(slots_ + std::size_t{id} * SlotSize)); }
    Data* D() const { return At(id_); }
    uint32_t id_;
    void Detach();
    void ResetFace();
    void Release() noexcept
    {
        if (Data* d = D(); --d->refs == 0) Free(d);
    }
    const TFontFace& ResolveFace() const;
};

// Gives up the fonts of many holders that end without their destructors (a
// page's words freed at once): a run of copies of one font gives up its count
// in one step, not one decrement of the same count per holder.
class SCRIVET_API TFontReleases {
public:
    TFontReleases() = default;
    TFontReleases(const TFontReleases&) = delete;
    TFontReleases& operator=(const TFontReleases&) = delete;
    ~TFontReleases() { Flush(); }

    // The holder of font is gone, or goes before the next Add or the end.
    void Add(const TFont& font)
    {
        if (font.id_ != id_) [[unlikely]]
            StartRun(font.id_);
        ++count_;
    }

private:
    void StartRun(uint32_t id) noexcept
    {
        Flush();
        id_ = id;
    }
    void Flush() noexcept
    {
        if (count_ == 0) return;
        TFont::Data* d = TFont::At(id_);
        d->refs -= count_;
        count_ = 0;
        if (d->refs == 0) TFont::Free(d);
    }
    uint32_t id_ = 0;
    int count_ = 0;
};

}  // namespace scrivet
