/*
 * Locates the installed manual relative to the executable and checks that an address names an
 * existing file inside it.
 */
#include "core/ManualFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ManualFolder {

QString PathUnder(const QString& programFolder) {
    // From "/usr/bin" this gives "/usr/share/kartolist/manual/".
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/kartolist/manual")) +
           QLatin1Char('/');
}

QString Path() {
    return PathUnder(QCoreApplication::applicationDirPath());
}

QString Url() {
    return QUrl::fromLocalFile(Path()).toString(QUrl::FullyEncoded);
}

bool HoldsPage(const QString& folder, const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile() || url.hasQuery())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo page(url.toLocalFile());
    const QString canonicalPage = page.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing folder or page fails
    // here.
    if (canonicalFolder.isEmpty() || canonicalPage.isEmpty() || !QFileInfo(canonicalPage).isFile())
        return false;
    // The added slash keeps a sibling folder such as "manual2" from passing as inside "manual".
    return canonicalPage.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace ManualFolder
