// The desktop's opener, or the one a test names in the environment.
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cstdlib>

#include <scrivet/platform/controls/web_address.h>

namespace scrivet {

bool OpenWebAddress(const std::string& address)
{
    if (!IsWebAddress(address)) return false;
    const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    if (const char* opener = std::getenv("SCRIVET_URL_OPENER"); opener && *opener)
        return QProcess::startDetached(QString::fromLocal8Bit(opener), {text});
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace scrivet
