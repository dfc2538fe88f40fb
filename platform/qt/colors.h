#pragma once
#include <QColor>
#include <QPalette>

#include "platform/types.h"

// An explicit colour as it is; a system colour from the desktop's palette.
QColor ToQColor(TColor color, const QPalette& palette);
