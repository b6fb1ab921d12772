/*
 * Checks the address with WebAddresses::CanOpen before handing it to QDesktopServices; both a
 * refused address and a launch that fails become a KError with a Polish message.
 */
#include "widgets/WebBrowser.h"

#include "core/WebAddresses.h"
#include "services/KError.h"

#include <QDesktopServices>
#include <QUrl>

namespace WebBrowser {

void Open(const QString& address) {
    if (!WebAddresses::CanOpen(address))
        throw KError(
            QStringLiteral(
                "„%1” nie jest adresem strony internetowej ani stroną instrukcji programu.")
                .arg(address));
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)))
        throw KError(QStringLiteral("Nie można otworzyć strony %1 w przeglądarce.").arg(address));
}

} // namespace WebBrowser
