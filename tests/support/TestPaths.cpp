#include "support/TestPaths.h"

#include <QDir>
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

} // namespace TestPaths
