#pragma once
#include <QColor>
#include <QPalette>

#include <scrivet/platform/base/types.h>

namespace scrivet {

// An explicit colour as it is; a system colour from the desktop's palette.
QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace scrivet
