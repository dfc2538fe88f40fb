/*
 * Asks for a file name through the toolkit's modal open or save dialog and hands back only the
 * name, empty when the user cancels, without opening or creating the file.
 */
#include <QFileDialog>

#include <scrivet/platform/controls/dialogs.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

std::string PromptForOpenFile(TWinControl& window, const std::string& title, const std::string& folder,
                              const std::string& filter)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&window.Peer());
    // With no peer the dialog still opens, only without a parent window.
    const QString chosen = QFileDialog::getOpenFileName(peer ? peer->Widget() : nullptr, DecodeText(title),
                                                        QString::fromStdString(folder), DecodeText(filter));
    return chosen.toStdString();
}

std::string PromptForSaveFile(TWinControl& window, const std::string& title, const std::string& suggested,
                              const std::string& filter)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&window.Peer());
    // The dialog itself asks before an existing file is chosen, since no option here turns that
    // off.
    const QString chosen = QFileDialog::getSaveFileName(peer ? peer->Widget() : nullptr, DecodeText(title),
                                                        QString::fromStdString(suggested), DecodeText(filter));
    return chosen.toStdString();
}

}  // namespace scrivet
