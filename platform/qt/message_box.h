#pragma once
// The modal message box: the message and one OK button. Return, Escape and the
// button close it.
#include <QMessageBox>
#include <memory>
#include <string>

std::unique_ptr<QMessageBox> CreateMessageBox(const std::string& message);

// The least width at which the desktop's title bar shows the whole title with
// its icon and buttons.
int TitleBarWidthFor(const QString& title, const QWidget& window);
