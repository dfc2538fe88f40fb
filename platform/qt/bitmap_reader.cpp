// Bitmap files through Qt's image reader, told to read a bitmap whatever the
// file is called. A page shows the same glyph files many times, so a file read
// once is kept, and read again only when it changes.
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/graphics/bitmap.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {
struct TFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator<(const TFileIdentity& o) const { return std::pair(device, inode) < std::pair(o.device, o.inode); }
};

struct TFileVersion {
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const TFileVersion&) const = default;
};

struct TKeptBitmap {
    TFileVersion version;
    std::shared_ptr<const TBitmapPixels> pixels;
};

// Enough for the glyphs of any page; past either every kept file is read
// afresh, so large glyphs seen once are not held for the program's life.
constexpr std::size_t KeptFiles = 64;
constexpr std::size_t KeptPixels = std::size_t{4} << 20;

std::shared_ptr<const TBitmapPixels> Decode(const std::string& fileName)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(fileName)));
    if (!file.open(QIODevice::ReadOnly)) throw EFOpenError("Cannot open file \"" + fileName + "\"");
    QImageReader reader(&file, "bmp");
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) throw EInvalidGraphic("\"" + fileName + "\" holds no bitmap");
    // From the header, before any pixel is decoded; a top-down file reports a
    // negative height.
    const QSize claimed = reader.size();
    if (std::abs(claimed.width()) > MaxBitmapSide || std::abs(claimed.height()) > MaxBitmapSide)
        throw EInvalidGraphic("\"" + fileName + "\" holds a bitmap too large for a glyph");
    QImage image = reader.read();
    if (image.isNull()) throw EInvalidGraphic("Bitmap \"" + fileName + "\" does not read: " +
                                              reader.errorString().toStdString());
    if (image.width() > MaxBitmapSide || image.height() > MaxBitmapSide)
        throw EInvalidGraphic("\"" + fileName + "\" holds a bitmap too large for a glyph");
    image.convertTo(QImage::Format_ARGB32);
    auto pixels = std::make_shared<TBitmapPixels>();
    pixels->width = image.width();
    pixels->height = image.height();
    pixels->argb.resize(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        std::copy(row, row + image.width(), pixels->argb.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
    }
    return pixels;
}

// The file's status, under the name it exists as: spelled exactly so (one look
// at it, the common case) or otherwise as the named-file lookup finds it.
bool LookUp(std::string& name, struct stat& info)
{
    if (name.empty()) return false;
    if (stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
    name = ResolveFileName(name);
    return !name.empty() && stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The names read while a scope lives, with what they read. Bounded as the kept
// files are, though names of one file share its pixels.
struct TReadNames {
    int depth = 0;
    std::size_t pixels = 0;
    std::unordered_map<std::string, std::shared_ptr<const TBitmapPixels>> read;
};

TReadNames& ReadNames()
{
    static TReadNames names;
    return names;
}

void RememberName(const std::string& fileName, const std::shared_ptr<const TBitmapPixels>& pixels)
{
    TReadNames& names = ReadNames();
    if (names.depth == 0) return;
    if (names.read.size() >= KeptFiles || names.pixels + pixels->argb.size() > KeptPixels) {
        names.read.clear();
        names.pixels = 0;
    }
    names.read[fileName] = pixels;
    names.pixels += pixels->argb.size();
}
}  // namespace

TBitmapFileScope::TBitmapFileScope() { ++ReadNames().depth; }

TBitmapFileScope::~TBitmapFileScope()
{
    TReadNames& names = ReadNames();
    if (--names.depth > 0) return;
    names.read.clear();
    names.pixels = 0;
}

std::shared_ptr<const TBitmapPixels> ReadBitmapFile(const std::string& fileName, bool missingFails)
{
    if (const TReadNames& names = ReadNames(); names.depth > 0) {
        if (const auto it = names.read.find(fileName); it != names.read.end()) return it->second;
    }
    struct stat info {};
    std::string name = fileName;
    if (!LookUp(name, info)) {
        if (!missingFails) return nullptr;
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    }
    const TFileIdentity identity{info.st_dev, info.st_ino};
    const TFileVersion version{info.st_size,
                               static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};

    // Only the user-interface thread reads files.
    static std::map<TFileIdentity, TKeptBitmap> kept;
    static std::size_t keptPixels = 0;
    auto it = kept.find(identity);
    if (it != kept.end() && it->second.version == version) {
        RememberName(fileName, it->second.pixels);
        return it->second.pixels;
    }
    std::shared_ptr<const TBitmapPixels> pixels = Decode(name);
    if (it != kept.end()) {
        keptPixels -= it->second.pixels->argb.size();
        kept.erase(it);
    }
    if (kept.size() >= KeptFiles || keptPixels + pixels->argb.size() > KeptPixels) {
        kept.clear();
        keptPixels = 0;
    }
    kept[identity] = {version, pixels};
    keptPixels += pixels->argb.size();
    RememberName(fileName, pixels);
    return pixels;
}

}  // namespace scrivet
