#include <scrivet/platform/graphics/font.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {


namespace {
// Rounded a * b / c, as the platform converts points and pixels.
int MulDiv(int a, int b, int c)
{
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
    static Data* const defaultData = [] {
        Data* d = new Data;
        d->name = DefaultFontName();
        d->height = -MulDiv(DefaultFontSize, PixelsPerInch, 72);
        d->refs = 1;  // the block itself keeps one reference and is never freed
        Enter(d);
        return d;
    }();
    id_ = defaultData->id;
    ++defaultData->refs;
}

struct TFont::Numbers {
    std::vector<Data*> places;
    std::vector<uint32_t> freed;
};

TFont::Numbers& TFont::TheNumbers()
{
    // Never torn down, so a font freed during the program's exit still finds its place.
    static auto* numbers = new Numbers;
    return *numbers;
}

TFont::Data** TFont::table_ = nullptr;

uint32_t TFont::Enter(Data* data)
{
    Numbers& numbers = TheNumbers();
    if (numbers.freed.empty()) {
        if (numbers.places.size() >= UINT32_MAX) throw std::bad_alloc();
        data->id = static_cast<uint32_t>(numbers.places.size());
        numbers.places.push_back(data);
        table_ = numbers.places.data();
        // Room for every number given, so Free never allocates.
        numbers.freed.reserve(numbers.places.capacity());
    } else {
        data->id = numbers.freed.back();
        numbers.freed.pop_back();
        numbers.places[data->id] = data;
    }
    return data->id;
}

void TFont::Free(Data* data) noexcept
{
    Numbers& numbers = TheNumbers();
    numbers.places[data->id] = nullptr;
    numbers.freed.push_back(data->id);
    delete data;
}

void TFont::Detach()
{
    if (D()->refs == 1) return;
    auto copy = std::make_unique<Data>(*D());
    Enter(copy.get());
    --D()->refs;
    id_ = copy.release()->id;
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
