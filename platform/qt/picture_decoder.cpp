// Pictures decoded by Qt's image readers, with the format forced by the kind the
// file name gives. The header is read first and a picture that would be too
// large is refused before any pixel is decoded; a file that ends before the
// decoder is done is refused too, where the reader would accept it. A picture
// keeps its pixels at the size it shows; within a decode scope a file is
// decoded once for each size it shows at, and the page's total is bounded; the
// small pictures of one scope serve the next.
#include <sys/stat.h>

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/qt/picture_image.h>
#include <scrivet/platform/storage/files.h>

namespace scrivet {

namespace {
// Hands the decoder exactly the reads it asks for (the file below buffers them)
// and remembers whether it ever asked for more than the file still held: a
// valid file never makes it do so.
class EndWatchingFile : public QIODevice {
public:
    explicit EndWatchingFile(const QString& name) : file_(name) {}

    bool Open()
    {
        return file_.open(QIODevice::ReadOnly) &&
               QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool ReadPastEnd() const { return readPastEnd_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return file_.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && file_.seek(pos); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = file_.read(data, maxSize);
        if (n < maxSize) readPastEnd_ = true;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    bool readPastEnd_ = false;
};

// A bitmap stored top-down reports a negative height; an unreadable header
// reports no size at all.
bool WithinBounds(const QSize& size)
{
    const int64_t width = std::abs(int64_t{size.width()});
    const int64_t height = std::abs(int64_t{size.height()});
    if (width == 0 || height == 0 || size.width() == -1) return false;
    if (width > MaxPictureSide || height > MaxPictureSide) return false;
    return width * height * 4 <= MaxPictureBytes;
}

[[noreturn]] void Refuse(const std::string& fileName, const char* why)
{
    throw EInvalidGraphic(std::string(why) + ": " + fileName);
}

QImage ScaledSmoothly(const QImage& image, const QSize& size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture decoded narrower than four bytes a pixel (8 bits, say) is widened
// by a copy: it and the source would be held at once. When the two together
// would pass the bound, the picture is widened and narrowed to the size it
// keeps a band of rows at a time, across first, so the source is held with
// only the kept width's copy of it; the bound then counts those.
QImage KeptInBands(const QImage& source, QImage::Format format, const QSize& kept)
{
    constexpr int BandRows = 256;
    QImage across(kept.width(), source.height(), format);
    if (across.isNull()) return {};
    const auto rowBytes = static_cast<std::size_t>(across.bytesPerLine());
    for (int top = 0; top < source.height(); top += BandRows) {
        const int rows = std::min(BandRows, source.height() - top);
        QImage band = source.copy(0, top, source.width(), rows).convertToFormat(format);
        if (band.width() != kept.width()) band = ScaledSmoothly(band, {kept.width(), rows});
        for (int row = 0; row < rows; ++row) std::memcpy(across.scanLine(top + row), band.constScanLine(row), rowBytes);
    }
    return kept.height() == source.height() ? across : ScaledSmoothly(across, kept);
}

bool WidensInPlace(const QImage& image) { return image.depth() == 32; }

// One state of one file, decoded for one shown size.
struct TDecodedKey {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    TGraphicKind kind{};
    TPictureSize shown;
    auto Tied() const
    {
        return std::tuple(device, inode, size, modifiedNs, kind, shown.width, shown.height);
    }
    bool operator<(const TDecodedKey& o) const { return Tied() < o.Tied(); }
};

struct TDecoded {
    TPictureSize natural;
    std::shared_ptr<const TPictureImage> picture;
};

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

TFileState StateOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

// What a decoded file's header said, kept with the state it was read in, so a
// page naming the file again finds its decoded pixels without opening it.
struct THeaderRead {
    TFileState state;
    TPictureSize own;
};

using THeaderKey = std::pair<std::string, TGraphicKind>;

// Headers are looked up by a view of the name, without a copy of it.
struct THeaderOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const
    {
        return std::pair<std::string_view, TGraphicKind>(a.first, a.second) <
               std::pair<std::string_view, TGraphicKind>(b.first, b.second);
    }
};
using THeaders = std::map<THeaderKey, THeaderRead, THeaderOrder>;

// A page's small pictures are kept when its scope ends, for the next page that
// names them (a page built again, in a new box or at a new width): up to this
// many bytes of pixels in all, each picture up to the second bound.
constexpr int64_t KeptAcrossPagesBytes = int64_t{1} << 20;
constexpr int64_t KeptAcrossPagesEach = int64_t{64} << 10;

// Only the user-interface thread decodes pictures.
struct TDecodeScope {
    int depth = 0;
    int64_t used = 0;
    std::map<TDecodedKey, TDecoded> decoded;
    THeaders headers;
    // What the last page left: its small pictures and the headers of their files.
    std::map<TDecodedKey, TDecoded> lastDecoded;
    THeaders lastHeaders;
};

TDecodeScope& Scope()
{
    static TDecodeScope scope;
    return scope;
}

int deviceScale = 1;

// The pixels a picture shown at that size is drawn with: as many as the
// densest screen draws it with, but never more than it has.
QSize KeptSize(const TPictureSize& shown, const TPictureSize& natural)
{
    const qreal density = std::max<qreal>(deviceScale, qGuiApp ? qGuiApp->devicePixelRatio() : 1);
    if (density == 1) return {shown.width, shown.height};
    const QSize device(qRound(shown.width * density), qRound(shown.height * density));
    if (device.width() >= natural.width || device.height() >= natural.height) return {natural.width, natural.height};
    return device;
}

const THeaderRead* HeaderIn(const THeaders& headers, std::string_view path, TGraphicKind kind)
{
    const auto found = headers.find(std::pair(path, kind));
    return found == headers.end() ? nullptr : &found->second;
}

// The picture decoded in the scope from the file found at path (in the state
// found, when the caller has just looked), when it is as it was when decoded
// and was decoded for the size it shows at now; one the last page left is
// taken into the scope, counted against its bound as a decoded one is.
std::shared_ptr<const TPictureImage> KeptDecode(TDecodeScope& scope, const std::string& path, TGraphicKind kind,
                                                const TShownSize& shown, TPictureSize& natural, const TFileState* found)
{
    const THeaderRead* header = HeaderIn(scope.headers, path, kind);
    if (!header) header = HeaderIn(scope.lastHeaders, path, kind);
    if (!header) return nullptr;
    TFileState state;
    if (found) {
        state = *found;
    } else {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) return nullptr;
        state = StateOf(info);
    }
    if (state != header->state) return nullptr;
    const TPictureSize own = header->own;
    TPictureSize target = shown ? shown(own) : own;
    target = {std::max(target.width, 1), std::max(target.height, 1)};
    const TDecodedKey key{state.device, state.inode, state.size, state.modifiedNs, kind, target};
    if (const auto kept = scope.decoded.find(key); kept != scope.decoded.end()) {
        natural = kept->second.natural;
        return kept->second.picture;
    }
    const auto left = scope.lastDecoded.find(key);
    if (left == scope.lastDecoded.end()) return nullptr;
    const TDecoded taken = left->second;
    const int64_t bytes = int64_t{own.width} * own.height * 4;
    // Kept for another screen density, or past this page's bound: decoded afresh.
    if (taken.picture->image.size() != KeptSize(target, taken.natural) || scope.used + bytes > MaxPagePictureBytes)
        return nullptr;
    scope.used += bytes;
    scope.headers.insert_or_assign(THeaderKey(path, kind), *header);
    scope.decoded[key] = taken;
    natural = taken.natural;
    return taken.picture;
}

// Whether a decoded picture is of the file in that state, as a header read it.
bool OfState(const TDecodedKey& key, const TFileState& state, TGraphicKind kind)
{
    return key.device == state.device && key.inode == state.inode && key.size == state.size &&
           key.modifiedNs == state.modifiedNs && key.kind == kind;
}

// At a page's end: its small pictures (each apart from the copy it drew
// stretched, which goes with the page), then those kept before while there is
// room, become what the next page may take.
void KeepSmallPictures(TDecodeScope& scope)
{
    std::map<TDecodedKey, TDecoded> kept;
    int64_t keptBytes = 0;
    const auto keep = [&](const TDecodedKey& key, std::shared_ptr<const TPictureImage> picture, TPictureSize natural) {
        const int64_t bytes = picture->image.sizeInBytes();
        if (bytes > KeptAcrossPagesEach || keptBytes + bytes > KeptAcrossPagesBytes || kept.contains(key)) return;
        kept[key] = {natural, std::move(picture)};
        keptBytes += bytes;
    };
    for (const auto& [key, entry] : scope.decoded) {
        auto alone = std::make_shared<TPictureImage>();
        alone->image = entry.picture->image;
        keep(key, std::move(alone), entry.natural);
    }
    for (const auto& [key, entry] : scope.lastDecoded) keep(key, entry.picture, entry.natural);
    // The headers of the files kept, this page's first.
    THeaders headers;
    for (const auto* from : {&scope.headers, &scope.lastHeaders})
        for (const auto& [headerKey, header] : *from) {
            const TFileState& state = header.state;
            const auto next =
                kept.lower_bound({state.device, state.inode, state.size, state.modifiedNs, headerKey.second, {}});
            if (next != kept.end() && OfState(next->first, state, headerKey.second)) headers.emplace(headerKey, header);
        }
    scope.lastDecoded = std::move(kept);
    scope.lastHeaders = std::move(headers);
}
}  // namespace

void SetPictureDeviceScale(int scale) { deviceScale = std::max(scale, 1); }

TPictureDecodeScope::TPictureDecodeScope() { ++Scope().depth; }

TPictureDecodeScope::~TPictureDecodeScope()
{
    TDecodeScope& scope = Scope();
    if (--scope.depth > 0) return;
    try {
        KeepSmallPictures(scope);
    } catch (...) {
        // Short of memory at a page's end: the next page decodes its pictures.
        scope.lastDecoded.clear();
        scope.lastHeaders.clear();
    }
    scope.used = 0;
    scope.decoded.clear();
    scope.headers.clear();
}

std::shared_ptr<const TPictureImage> DecodePictureFile(const std::string& fileName, TGraphicKind kind,
                                                       const TShownSize& shown, TPictureSize& natural,
                                                       const TFileState* found)
{
    const std::string path = found ? fileName : ResolveFileName(fileName);
    TDecodeScope& scope = Scope();
    if (scope.depth > 0 && !path.empty())
        if (auto kept = KeptDecode(scope, path, kind, shown, natural, found)) return kept;
    // The reader's own limit backs ours up, for a handler that decodes more than
    // its header said.
    QImageReader::setAllocationLimit(static_cast<int>(MaxPictureBytes >> 20));
    EndWatchingFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    struct stat info {};
    if (path.empty() || !file.Open() || stat(path.c_str(), &info) != 0) throw EFOpenError("Cannot open file " + fileName);
    QImageReader reader(&file, kind == TGraphicKind::Bitmap ? "bmp" : "ico");
    reader.setDecideFormatFromContent(false);
    const QSize claimed = reader.size();
    if (!WithinBounds(claimed)) Refuse(fileName, "Picture header not valid or too large");
    const TPictureSize own{std::abs(claimed.width()), std::abs(claimed.height())};
    // A picture shown at no size keeps one pixel.
    TPictureSize target = shown ? shown(own) : own;
    target = {std::max(target.width, 1), std::max(target.height, 1)};

    const TDecodedKey key{uint64_t{info.st_dev}, uint64_t{info.st_ino}, info.st_size, Nanoseconds(info.st_mtim), kind,
                          target};
    if (scope.depth > 0) {
        if (const auto kept = scope.decoded.find(key); kept != scope.decoded.end()) {
            natural = kept->second.natural;
            return kept->second.picture;
        }
        const int64_t bytes = int64_t{own.width} * own.height * 4;
        if (scope.used + bytes > MaxPagePictureBytes) Refuse(fileName, "Picture memory of the page used up");
        scope.used += bytes;
    }

    auto picture = std::make_shared<TPictureImage>();
    if (!reader.read(&picture->image) || file.ReadPastEnd() || !WithinBounds(picture->image.size()))
        Refuse(fileName, "Picture data not valid");
    natural = {picture->image.width(), picture->image.height()};
    // One format that paints fast, whatever depth the file had; in place where
    // Qt can, so the file's own depth and the wider one are not held at once.
    const QImage::Format format =
        picture->image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QSize kept = KeptSize(target, natural);
    const int64_t source = WidensInPlace(picture->image) ? 0 : picture->image.sizeInBytes();
    if (source + int64_t{natural.width} * natural.height * 4 > MaxPictureBytes) {
        const int64_t inBands = source + int64_t{kept.width()} * (natural.height + kept.height()) * 4;
        if (inBands > MaxPictureBytes) Refuse(fileName, "Picture too large to widen from its own depth");
        picture->image = KeptInBands(picture->image, format, kept);
        if (picture->image.isNull()) Refuse(fileName, "Picture too large to widen from its own depth");
    } else {
        picture->image.convertTo(format);
        // Scaled once, as drawing would scale it, and the rest let go.
        if (kept != picture->image.size()) picture->image = ScaledSmoothly(picture->image, kept);
    }
    if (scope.depth > 0) {
        scope.decoded[key] = {natural, picture};
        scope.headers[{path, kind}] = {StateOf(info), own};
    }
    return picture;
}

const QImage& ImageAtSize(const TPictureImage& picture, const QSize& size)
{
    if (size == picture.image.size()) return picture.image;
    if (picture.scaled.size() != size) picture.scaled = ScaledSmoothly(picture.image, size);
    return picture.scaled;
}

}  // namespace scrivet
