#include "gui/widgets/LinkCheck.h"

#include "core/report/WebAddress.h"

#include <QByteArray>
#include <QUrl>

namespace LinkCheck {

bool opensAsWritten(std::string_view address)
{
    const std::string_view written = WebAddress::hostOf(address);
    if (written.empty())
        return false;
    // Parsed exactly as the platform parses a URL before opening it.
    const QUrl url =
        QUrl::fromEncoded(QByteArray(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // The encoded (ASCII) form is what goes out; the written host is ASCII too.
    const QString opened = url.host(QUrl::FullyEncoded);
    return opened.compare(QLatin1StringView(written.data(), static_cast<qsizetype>(written.size())),
                          Qt::CaseInsensitive)
        == 0;
}

} // namespace LinkCheck
