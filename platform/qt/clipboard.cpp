/*
 * Carries text between the program and the desktop's clipboard, and the separate mouse selection
 * where the platform has one. Each call fetches Qt's clipboard anew; without one, reads give an
 * empty string and writes do nothing.
 */
#include <scrivet/platform/controls/clipboard.h>

#include <QClipboard>
#include <QGuiApplication>

#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

namespace {
// Qt's clipboard belongs to the application object, so it is asked for only while one exists.
QClipboard* Board() { return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr; }
}  // namespace

TClipboard& Clipboard()
{
    static TClipboard clipboard;
    return clipboard;
}

std::string TClipboard::AsText() const
{
    QClipboard* board = Board();
    return board ? board->text(QClipboard::Clipboard).toStdString() : std::string();
}

// Bytes that are no UTF-8 go as the characters the page shows for them.
void TClipboard::SetAsText(const std::string& text)
{
    if (QClipboard* board = Board()) board->setText(DecodeText(text), QClipboard::Clipboard);
}

bool TClipboard::HasSelection() const
{
    QClipboard* board = Board();
    return board && board->supportsSelection();
}

std::string TClipboard::SelectionText() const
{
    // HasSelection has already found a board, so Board() is not null here.
    return HasSelection() ? Board()->text(QClipboard::Selection).toStdString() : std::string();
}

void TClipboard::SetSelectionText(const std::string& text)
{
    if (HasSelection()) Board()->setText(DecodeText(text), QClipboard::Selection);
}

}  // namespace scrivet
