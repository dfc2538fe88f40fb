#include <scrivet/platform/core/desktop_metrics.h>

#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace scrivet {

int CaretWidth() { return std::max(1, QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth)); }

// Qt's flash time is a whole cycle, shown and hidden.
int CaretBlinkTime() { return std::max(0, QApplication::cursorFlashTime() / 2); }

int DoubleClickTime() { return QApplication::doubleClickInterval(); }

}  // namespace scrivet
