#include <scrivet/platform/qt/message_box.h>

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

namespace {
// The least width at which the desktop's title bar shows the whole title. The
// title bar is the desktop's: its font is taken as the bold form of the
// application's, and its height as the room for each of the icon and the
// three buttons.
int TitleBarWidthFor(const QString& title, const QWidget& window)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(titleFont).horizontalAdvance(title) + 4 * barHeight;
}
}  // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(const std::string& message)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QApplication::applicationName(), DecodeText(message),
                                             QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // The box fits itself to its text alone, and a short text leaves a title
    // bar too narrow for the title; a spacer across the grid keeps the room.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        int width = TitleBarWidthFor(box->windowTitle(), *box);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

}  // namespace scrivet
