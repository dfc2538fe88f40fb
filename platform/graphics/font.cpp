#include <scrivet/platform/graphics/font.h>

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SCRIVET_FONT_SLOTS_SCANNED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCRIVET_FONT_SLOTS_SCANNED 1
#endif
#endif
#ifdef SCRIVET_FONT_SLOTS_SCANNED
#include <sanitizer/lsan_interface.h>
#endif

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {


namespace {
// Rounded a * b / c, as the platform converts points and pixels.
int MulDiv(int a, int b, int c)
{
    // Multiplies in 64 bits and rounds halves away from zero: 10 * 96 / 72 is (960 + 36) / 72 =
    // 13. The divisor must be positive.
    long long p = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : -((-p + half) / c));
}

void CheckHeight(long long pixels)
{
    if (std::llabs(pixels) > TFont::MaxPixelHeight)
        throw EFontError("Font height " + std::to_string(pixels) + " is out of range");
}
}  // namespace

TFont::TFont()
{
    // Every default font shares one data block, so a new control costs no allocation.
    static const uint32_t defaultId = [] {
        const uint32_t id = Make(nullptr);
        Data* d = At(id);
        d->name = DefaultFontName();
        d->height = -MulDiv(DefaultFontSize, PixelsPerInch, 72);
        d->refs = 1;  // the block itself keeps one reference and is never freed
        return id;
    }();
    id_ = defaultId;
    ++D()->refs;
}

namespace {
// As many fonts' data as can be alive at once: address room only, whose pages
// come as the numbers are first used.
constexpr std::size_t SlotCount = std::size_t{1} << 24;
#ifdef SCRIVET_FONT_SLOTS_SCANNED
// The leak checker is told of the slots in use a stretch at a time, so it
// finds what their data points to and reads no more room than is used.
constexpr uint32_t SlotsAStretch = 1024;
#endif
}  // namespace

struct TFont::Numbers {
    uint32_t given = 0;
    // Room for every number given, so Free never allocates.
    std::vector<uint32_t> freed;
};

TFont::Numbers& TFont::TheNumbers()
{
    // Never torn down, so a font freed during the program's exit still finds its place.
    static auto* numbers = new Numbers;
    return *numbers;
}

char* TFont::slots_ = nullptr;

uint32_t TFont::Make(const Data* copyOf)
{
    static_assert(sizeof(Data) <= SlotSize && alignof(Data) <= alignof(std::max_align_t));
    Numbers& numbers = TheNumbers();
    const bool fresh = numbers.freed.empty();
    uint32_t id;
    if (fresh) {
        if (numbers.given == SlotCount) throw std::bad_alloc();
        if (!slots_) {
            void* mapped = mmap(nullptr, SlotCount * SlotSize, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (mapped == MAP_FAILED) throw std::bad_alloc();
            slots_ = static_cast<char*>(mapped);
        }
        id = numbers.given;
        if (numbers.freed.capacity() <= id) numbers.freed.reserve(2 * (std::size_t{id} + 1));
    } else {
        id = numbers.freed.back();
    }
    void* slot = slots_ + std::size_t{id} * SlotSize;
    Data* data = copyOf ? new (slot) Data(*copyOf) : new (slot) Data;
    data->id = id;
    if (!fresh) {
        numbers.freed.pop_back();
    } else {
        ++numbers.given;
#ifdef SCRIVET_FONT_SLOTS_SCANNED
        if (id % SlotsAStretch == 0) __lsan_register_root_region(slot, SlotsAStretch * SlotSize);
#endif
    }
    return id;
}

void TFont::Free(Data* data) noexcept
{
    const uint32_t id = data->id;
    data->~Data();
    TheNumbers().freed.push_back(id);
}

void TFont::Detach()
{
    if (D()->refs == 1) return;
    const uint32_t copy = Make(D());
    --D()->refs;
    id_ = copy;
}

TFont::Data::Data(const Data& other)
    : name(other.name), height(other.height), style(other.style), color(other.color), face(other.face)
{
    if (face) RetainFontFace(*face);
}

TFont::Data::~Data()
{
    if (face) ReleaseFontFace(*face);
}

void TFont::ResetFace()
{
    if (D()->face) ReleaseFontFace(*D()->face);
    D()->face = nullptr;
}

const TFontFace& TFont::ResolveFace() const
{
    D()->face = &ResolveFontFace(D()->name, D()->height, D()->style);
    return *D()->face;
}

const std::string& TFont::Name() const { return D()->name; }

void TFont::SetName(const std::string& name)
{
    if (name.size() > MaxNameLength)
        throw EFontError("Font name '" + name + "' is longer than " + std::to_string(MaxNameLength) + " characters");
    for (unsigned char c : name)
        if (c < 32 || c == 127) throw EFontError("Font name holds a control character");
    if (name == D()->name) return;
    Detach();
    D()->name = name;
    ResetFace();
}

int TFont::Size() const { return -MulDiv(D()->height, 72, PixelsPerInch); }

void TFont::SetSize(int points)
{
    // Checked in 64 bits before MulDiv narrows its result to int, where a huge point size could
    // wrap into the valid range.
    long long pixels = -static_cast<long long>(points) * PixelsPerInch / 72;
    CheckHeight(pixels);
    SetHeight(-MulDiv(points, PixelsPerInch, 72));
}

int TFont::Height() const { return D()->height; }

void TFont::SetHeight(int pixels)
{
    CheckHeight(pixels);
    if (pixels == D()->height) return;
    Detach();
    D()->height = pixels;
    ResetFace();
}

TFontStyles TFont::Style() const { return D()->style; }

void TFont::SetStyle(TFontStyles style)
{
    if (style == D()->style) return;
    Detach();
    D()->style = style;
    ResetFace();
}

TColor TFont::Color() const { return D()->color; }

void TFont::SetColor(TColor color)
{
    if (color == D()->color) return;
    Detach();  // the copy keeps the face: the colour does not change the metrics
    D()->color = color;
}

bool TFont::operator==(const TFont& other) const
{
    return id_ == other.id_ || (D()->name == other.D()->name && D()->height == other.D()->height &&
                              D()->style == other.D()->style && D()->color == other.D()->color);
}

}  // namespace scrivet
