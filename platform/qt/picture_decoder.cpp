// Pictures decoded by Qt's image readers, with the format forced by the kind the
// file name gives. The header is read first and a picture that would be too
// large is refused before any pixel is decoded; a file that ends before the
// decoder is done is refused too, where the reader would accept it.
#include <QFile>
#include <QImageReader>
#include <cstdlib>

#include <scrivet/platform/core/exceptions.h>
#include <scrivet/platform/storage/files.h>
#include <scrivet/platform/qt/picture_image.h>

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
}  // namespace

std::shared_ptr<const TPictureImage> DecodePictureFile(const std::string& fileName, TGraphicKind kind, int& width,
                                                       int& height)
{
    // The reader's own limit backs ours up, for a handler that decodes more than
    // its header said.
    QImageReader::setAllocationLimit(static_cast<int>(MaxPictureBytes >> 20));
    const std::string path = ResolveFileName(fileName);
    EndWatchingFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (path.empty() || !file.Open()) throw EFOpenError("Cannot open file " + fileName);
    QImageReader reader(&file, kind == TGraphicKind::Bitmap ? "bmp" : "ico");
    reader.setDecideFormatFromContent(false);
    if (!WithinBounds(reader.size())) Refuse(fileName, "Picture header not valid or too large");
    auto picture = std::make_shared<TPictureImage>();
    if (!reader.read(&picture->image) || file.ReadPastEnd() || !WithinBounds(picture->image.size()))
        Refuse(fileName, "Picture data not valid");
    // One format that paints fast, whatever depth the file had.
    picture->image = picture->image.convertToFormat(
        picture->image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    width = picture->image.width();
    height = picture->image.height();
    return picture;
}

const QImage& ImageAtSize(const TPictureImage& picture, const QSize& size)
{
    if (size == picture.image.size()) return picture.image;
    if (picture.scaled.size() != size)
        picture.scaled = picture.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.scaled;
}

}  // namespace scrivet
