#include "core/WebAddresses.h"

#include "services/IniKeys.h"

#include <QUrl>

namespace {
const QString kSection = QStringLiteral("Adresy");

const IniKey<WebAddresses> kKeys[]{
    {"AdresPomocy", &WebAddresses::AdresPomocy},
    {"AdresProducenta", &WebAddresses::AdresProducenta},
    {"AdresPoczty", &WebAddresses::AdresPoczty},
};
} // namespace

WebAddresses WebAddresses::Read(const IniFile& settings) {
    return IniKeys::Read(settings, kSection, kKeys);
}

QString WebAddresses::HelpPage(const QString& page) const {
    if (page.isEmpty())
        return AdresPomocy;
    return QUrl(AdresPomocy).resolved(QUrl(page + QStringLiteral(".html"))).toString();
}

bool WebAddresses::IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}
