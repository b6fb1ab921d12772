/*
 * Builds icons from SVG files in the program's resources, checking first that a named file exists.
 */
#include "widgets/AppIcons.h"

#include <QFile>

namespace AppIcons {

QIcon Icon(const QString& name) {
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/app/kartolist.svg"));
}

} // namespace AppIcons
