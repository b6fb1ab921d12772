#include "services/FileIO.h"

#include "services/KError.h"

#include <QFile>
#include <QSaveFile>

namespace FileIO {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KError(
            QStringLiteral("Nie można odczytać pliku:\r\n%1\r\n%2").arg(path, file.errorString()));
    return file.readAll();
}

void WriteAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw KError(
            QStringLiteral("Nie można zapisać pliku:\r\n%1\r\n%2").arg(path, file.errorString()));
}

} // namespace FileIO
