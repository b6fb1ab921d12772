#include "services/FileIO.h"

#include "services/FileErrorText.h"
#include "services/KError.h"
#include "services/SaveFileTarget.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileIO {

namespace {
QString CannotRead(const QString& path, const QString& reason) {
    return QStringLiteral("Nie można odczytać pliku:\r\n%1\r\n%2").arg(path, reason);
}

QString CannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Nie można zapisać pliku:\r\n%1\r\n%2").arg(path, reason);
}

// "to jest folder, nie plik" -> "To jest folder, nie plik."
QString Sentence(const QString& phrase) {
    return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
}

#ifdef Q_OS_UNIX
QString KindOfSpecialFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("potok (FIFO)");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("urządzenie");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("gniazdo");
    return {};
}
#else
QString KindOfSpecialFile(const QString&) {
    return {};
}
#endif
} // namespace

QString NotRegularFileReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return QStringLiteral("to jest folder, nie plik");
    const QString kind = KindOfSpecialFile(path);
    if (kind.isEmpty())
        return QStringLiteral("to nie jest zwykły plik");
    return QStringLiteral("to nie jest zwykły plik, lecz %1").arg(kind);
}

QByteArray ReadAll(const QString& path) {
    if (path.isEmpty())
        throw KError(QStringLiteral("Nie podano nazwy pliku do odczytu."));
    const QString special = NotRegularFileReason(path);
    if (!special.isEmpty())
        throw KError(CannotRead(path, Sentence(special)));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw KError(
            CannotRead(path, FileErrorText::Reason(errno, file.error(), file.errorString())));
    errno = 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw KError(
            CannotRead(path, FileErrorText::Reason(errno, file.error(), file.errorString())));
    return bytes;
}

void WriteAtomically(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        throw KError(QStringLiteral("Nie podano nazwy pliku do zapisu."));
    const QString special = NotRegularFileReason(path);
    if (!special.isEmpty())
        throw KError(CannotWrite(path, Sentence(special)));
    SaveFileTarget target(path);
    WriteAtomically(target, path, bytes);
}

void WriteAtomically(AtomicTarget& target, const QString& path, const QByteArray& bytes) {
    if (!target.Open())
        throw KError(CannotWrite(path, target.Reason()));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = target.Write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            // A device that takes nothing without saying why would otherwise loop for ever.
            const QString reason =
                written < 0 ? target.Reason() : QStringLiteral("Dysk nie przyjmuje danych.");
            target.Cancel();
            throw KError(CannotWrite(path, reason));
        }
        done += written;
    }
    if (!target.Flush()) {
        const QString reason = target.Reason();
        target.Cancel();
        throw KError(CannotWrite(path, reason));
    }
    if (!target.Commit())
        throw KError(CannotWrite(path, target.Reason()));
}

} // namespace FileIO
