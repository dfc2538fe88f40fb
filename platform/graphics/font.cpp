#include <scrivet/platform/graphics/font.h>

#include <cstdlib>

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
        return d;
    }();
    d_ = defaultData;
    ++d_->refs;
}


void TFont::Detach()
{
    if (d_->refs == 1) return;
    Data* copy = new Data(*d_);
    copy->refs = 1;
    --d_->refs;
    d_ = copy;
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
    if (d_->face) ReleaseFontFace(*d_->face);
    d_->face = nullptr;
}

const TFontFace& TFont::ResolveFace() const
{
    d_->face = &ResolveFontFace(d_->name, d_->height, d_->style);
    return *d_->face;
}

const std::string& TFont::Name() const { return d_->name; }

void TFont::SetName(const std::string& name)
{
    if (name.size() > MaxNameLength)
        throw EFontError("Font name '" + name + "' is longer than " + std::to_string(MaxNameLength) + " characters");
    for (unsigned char c : name)
        if (c < 32 || c == 127) throw EFontError("Font name holds a control character");
    if (name == d_->name) return;
    Detach();
    d_->name = name;
    ResetFace();
}

int TFont::Size() const { return -MulDiv(d_->height, 72, PixelsPerInch); }

void TFont::SetSize(int points)
{
    long long pixels = -static_cast<long long>(points) * PixelsPerInch / 72;
    CheckHeight(pixels);
    SetHeight(-MulDiv(points, PixelsPerInch, 72));
}

int TFont::Height() const { return d_->height; }

void TFont::SetHeight(int pixels)
{
    CheckHeight(pixels);
    if (pixels == d_->height) return;
    Detach();
    d_->height = pixels;
    ResetFace();
}

TFontStyles TFont::Style() const { return d_->style; }

void TFont::SetStyle(TFontStyles style)
{
    if (style == d_->style) return;
    Detach();
    d_->style = style;
    ResetFace();
}

TColor TFont::Color() const { return d_->color; }

void TFont::SetColor(TColor color)
{
    if (color == d_->color) return;
    Detach();  // the copy keeps the face: the colour does not change the metrics
    d_->color = color;
}

bool TFont::operator==(const TFont& other) const
{
    return d_ == other.d_ || (d_->name == other.d_->name && d_->height == other.d_->height &&
                              d_->style == other.d_->style && d_->color == other.d_->color);
}

}  // namespace scrivet
