// A window's client area on sheets of paper: a PDF file, or a printer chosen
// in the desktop's print dialog. Painted at 96 window pixels to the inch, so
// the page keeps the layout it has on the screen, and its text stays text.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <map>

#include <scrivet/platform/graphics/render.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
constexpr int WindowDpi = 96;

const std::map<std::string, QPageSize::PageSizeId>& Papers()
{
    static const std::map<std::string, QPageSize::PageSizeId> papers{{"A3", QPageSize::A3},
                                                                      {"A4", QPageSize::A4},
                                                                      {"A5", QPageSize::A5},
                                                                      {"Letter", QPageSize::Letter},
                                                                      {"Legal", QPageSize::Legal}};
    return papers;
}

QPageLayout LayoutOf(const TPaperSize& paper)
{
    auto found = Papers().find(paper.name);
    const QPageSize size(found == Papers().end() ? QPageSize::A4 : found->second);
    const qreal margin = paper.marginMillimetres;
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

// Paints the stretches of the client area on the device's sheets, each at
// the top of its sheet's inside; the device is at 96 dots to the inch.
bool PaintSheets(QWidget& area, QPagedPaintDevice& device, const std::vector<int>& pageTops)
{
    // A window never shown is laid out as on the screen for the paint alone.
    QWidget* window = area.window();
    const bool hidden = !window->isVisible();
    if (hidden) {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
    }
    struct Hide {
        QWidget* window;
        bool hidden;
        ~Hide()
        {
            if (!hidden) return;
            window->hide();
            window->setAttribute(Qt::WA_DontShowOnScreen, false);
        }
    } restore{window, hidden};
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The device's dots to the window's pixels.
    const qreal scale = static_cast<qreal>(device.logicalDpiX()) / WindowDpi;
    painter.scale(scale, scale);
    const int height = area.height();
    for (std::size_t i = 0; i < pageTops.size(); ++i) {
        const int top = pageTops[i];
        const int bottom = i + 1 < pageTops.size() ? pageTops[i + 1] : height;
        if (top >= height || bottom <= top) break;
        if (i > 0 && !device.newPage()) return false;
        area.render(&painter, QPoint(0, 0), QRegion(0, top, area.width(), bottom - top),
                    QWidget::DrawChildren);
    }
    return painter.end();
}

QWidget* ClientArea(TWinControl& control)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&control.Peer());
    QWidget* area = peer ? peer->Container() : nullptr;
    return area && area->width() > 0 && area->height() > 0 ? area : nullptr;
}
}  // namespace

bool KnownPaperSize(const std::string& name) { return Papers().contains(name); }

int PaperContentWidth(const TPaperSize& paper) { return LayoutOf(paper).paintRectPixels(WindowDpi).width(); }
int PaperContentHeight(const TPaperSize& paper) { return LayoutOf(paper).paintRectPixels(WindowDpi).height(); }

namespace {
// The sheets written to a PDF file through the PDF writer, which keeps the
// text as text; a failed write leaves no file.
bool WritePdf(QWidget& area, const QString& path, const QPageLayout& layout, const QString& title,
              const std::vector<int>& pageTops)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(WindowDpi);
        writer.setPageLayout(layout);
        writer.setCreator("Scrivet");
        writer.setTitle(title);
        painted = PaintSheets(area, writer, pageTops);
    }
    if (!painted || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}  // namespace

bool SaveWindowPdf(TWinControl& control, const std::string& path, const TPaperSize& paper,
                   const std::vector<int>& pageTops)
{
    QWidget* area = ClientArea(control);
    if (!area || pageTops.empty()) return false;
    return WritePdf(*area, QString::fromStdString(path), LayoutOf(paper), DecodeText(control.Caption()), pageTops);
}

bool PrintWithDialog(TWinControl& window, const std::string& title, const TPrintLayout& layOut)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&window.Peer());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DecodeText(title));
    printer.setPageLayout(LayoutOf({}));
    QPrintDialog dialog(&printer, peer ? peer->Widget() : nullptr);
    dialog.setWindowTitle(DecodeText("Print " + title));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QRect inside = printer.pageLayout().paintRectPixels(WindowDpi);
    std::vector<int> pageTops;
    TWinControl* control = layOut(inside.width(), inside.height(), pageTops);
    QWidget* area = control ? ClientArea(*control) : nullptr;
    if (!area || pageTops.empty()) return false;
    // The toolkit paints a window on a printer as one picture of pixels: a
    // PDF printer's file is written by the PDF writer instead, its text text.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return WritePdf(*area, printer.outputFileName(), printer.pageLayout(), printer.docName(), pageTops);
    return PaintSheets(*area, printer, pageTops);
}

}  // namespace scrivet
