/*
 * Reads whole files and writes them atomically, and turns each failure into a KError whose message
 * names the path and gives a Polish reason. Before opening a file, ReadAll asks
 * NotRegularFileReason, which checks for folders through QFileInfo and, on Unix, for pipes,
 * devices and sockets through stat. Such paths are refused rather than opened. The two
 * WriteAtomically overloads only drive an AtomicFileWriter through Write and then Commit.
 */
#include "services/FileIO.h"

#include "services/AtomicFileWriter.h"
#include "services/FileErrorText.h"
#include "services/KError.h"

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

// "to jest folder, nie plik" -> "To jest folder, nie plik."
QString Sentence(const QString& phrase) {
    return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
}

#ifdef Q_OS_UNIX
QString KindOfSpecialFile(const QString& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a pipe is named as a pipe. If stat fails, the kind
    // stays empty and the caller says only that this is no regular file.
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
    // errno is cleared so that a value left over from an earlier call cannot be reported as this
    // failure's reason. It is cleared again before reading, for the same reason.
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
    AtomicFileWriter writer(path);
    // If Write throws, Commit is never reached.
    writer.Write(bytes);
    writer.Commit();
}

void WriteAtomically(AtomicTarget& target, const QString& path, const QByteArray& bytes) {
    AtomicFileWriter writer(target, path);
    writer.Write(bytes);
    writer.Commit();
}

} // namespace FileIO
