/*
 * Reads the Adresy section into WebAddresses and judges addresses. IsWebAddress accepts only http
 * and https URLs with a host. CanOpen also accepts pages inside the manual's folder. HelpPage
 * resolves a page name against AdresPomocy.
 */
#include "core/WebAddresses.h"

#include "core/ManualFolder.h"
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

QString WebAddresses::DefaultAdresPomocy() {
    return ManualFolder::Url();
}

QString WebAddresses::HelpPage(const QString& page) const {
    const QString name = page.isEmpty() ? QStringLiteral("index") : page;
    return QUrl(AdresPomocy).resolved(QUrl(name + QStringLiteral(".html"))).toString();
}

bool WebAddresses::IsWebAddress(const QString& address) {
    // Strict mode makes malformed text invalid rather than quietly corrected; the scheme is then
    // compared without regard to case.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

bool WebAddresses::CanOpen(const QString& address) {
    return IsWebAddress(address) || ManualFolder::HoldsPage(ManualFolder::Path(), address);
}
