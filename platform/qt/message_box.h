#pragma once
// The modal message box: the message and one OK button. Return, Escape and the
// button close it.
#include <QMessageBox>
#include <memory>
#include <string>

namespace scrivet {

std::unique_ptr<QMessageBox> CreateMessageBox(const std::string& message);

}  // namespace scrivet
