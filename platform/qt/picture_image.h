#pragma once
#include <QImage>

#include <scrivet/platform/graphics/picture.h>

namespace scrivet {

struct TPictureImage {
    QImage image;
    // The last size it was drawn stretched to, scaled smoothly once and kept,
    // so repainting a stretched picture does not filter it again.
    mutable QImage scaled;
};

// The image at that size: the picture itself, or its smoothly scaled copy.
const QImage& ImageAtSize(const TPictureImage& picture, const QSize& size);

}  // namespace scrivet
