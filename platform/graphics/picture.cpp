#include <scrivet/platform/graphics/picture.h>

#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

bool GraphicKindOf(const std::string& fileName, TGraphicKind& kind)
{
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string extension = fileName.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (extension == "BMP") {
        kind = TGraphicKind::Bitmap;
        return true;
    }
    if (extension == "ICO") {
        kind = TGraphicKind::Icon;
        return true;
    }
    return false;
}

void TPicture::LoadFromFile(const std::string& fileName, const TShownSize& shown) { Load(fileName, nullptr, shown); }

void TPicture::LoadFromFoundFile(const std::string& path, const TFileState& state, const TShownSize& shown)
{
    Load(path, &state, shown);
}

void TPicture::Load(const std::string& fileName, const TFileState* found, const TShownSize& shown)
{
    TGraphicKind kind{};
    if (!GraphicKindOf(fileName, kind)) throw EInvalidGraphic("Unknown picture file extension: " + fileName);
    TPictureSize natural;
    image_ = DecodePictureFile(fileName, kind, shown, natural, found);
    width_ = natural.width;
    height_ = natural.height;
    if (onChange_) onChange_();
}

}  // namespace scrivet
