/*
 * Resolves where the tests find their data and copies sample trees. Shared() prefers the
 * KARTOLIST_SHARED variable over the built-in define, and answers empty unless the folder exists.
 * CopyFolder stops at the first copy that fails.
 */
#include "support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestPaths {

QString Data() {
    return QStringLiteral(KARTOLIST_TEST_DATA_DIR "/");
}

QString Shared() {
    QString folder = qEnvironmentVariable("KARTOLIST_SHARED");
    if (folder.isEmpty())
        folder = QStringLiteral(KARTOLIST_SHARED_DIR);
    if (!QFileInfo(folder).isDir())
        return {};
    return QDir(folder).absolutePath() + u'/';
}

bool CopyFolder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The part below from is kept: from "/a", to "/b" and source "/a/x/y.gml" give
        // "/b/x/y.gml".
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace TestPaths
