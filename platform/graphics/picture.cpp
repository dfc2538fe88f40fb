/*
 * Loads a picture by picking its kind from the file name's extension, then having
 * DecodePictureFile produce the pixels and the picture's own size. Both public loads go through
 * Load and differ only in whether they pass on a file state already found.
 */
#include <scrivet/platform/graphics/picture.h>

#include <string_view>

#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

namespace {
// Whether the extension is upper, with its letters in any case.
bool IsExtension(std::string_view extension, std::string_view upper)
{
    if (extension.size() != upper.size()) return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = extension[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
    }
    return true;
}
}  // namespace

bool GraphicKindOf(const std::string& fileName, TGraphicKind& kind)
{
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    // A dot before the last slash belongs to a directory: in "a.bmp/readme" the dot is at 1 and
    // the slash at 5, so the name has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    const std::string_view extension = std::string_view(fileName).substr(dot + 1);
    if (IsExtension(extension, "BMP")) {
        kind = TGraphicKind::Bitmap;
        return true;
    }
    if (IsExtension(extension, "ICO")) {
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
    // This may throw, so it comes before the size is stored and onChange_ is called: a failed load
    // changes no member and notifies nobody.
    image_ = DecodePictureFile(fileName, kind, shown, natural, found);
    width_ = natural.width;
    height_ = natural.height;
    if (onChange_) onChange_();
}

}  // namespace scrivet
