/*
 * Keeps a text log at a fixed path and reopens it on each call. Reset empties the file, and Append
 * adds one entry converted to the system's 8-bit code page. Both calls do nothing unless
 * IsEnabled() is true, refuse a path that is no regular file, and throw a KError naming the path
 * and a Polish reason.
 */
#include "services/LogFile.h"

#include "services/CodePage.h"
#include "services/FileErrorText.h"
#include "services/FileIO.h"
#include "services/KError.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>

LogFile::LogFile(QString path) : m_path(std::move(path)) {}

// Opening a FIFO for writing waits for a reader for ever.
void LogFile::RefuseSpecialFile(const QString& message) const {
    const QString reason = FileIO::NotRegularFileReason(m_path);
    if (!reason.isEmpty())
        throw KError(message.arg(m_path, reason));
}

namespace {
// The system's reason in Polish; Qt's own text is English.
QString ReasonOf(const QFile& file) {
    return FileErrorText::Reason(errno, file.error(), file.errorString());
}
} // namespace

void LogFile::Reset() const {
    if (!IsEnabled())
        return;
    RefuseSpecialFile(QStringLiteral("Nie można utworzyć pliku dziennika:\r\n%1\r\n%2"));
    QFile file(m_path);
    // errno is cleared so that ReasonOf reports this open's error and not an earlier one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw KError(QStringLiteral("Nie można utworzyć pliku dziennika:\r\n%1\r\n%2")
                         .arg(m_path, ReasonOf(file)));
}

void LogFile::Append(const QString& code, const QString& message, const QString& detail) const {
    if (!IsEnabled())
        return;
    RefuseSpecialFile(QStringLiteral("Nie można otworzyć pliku dziennika:\r\n%1\r\n%2"));
    QFile file(m_path);
    errno = 0;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        throw KError(QStringLiteral("Nie można otworzyć pliku dziennika:\r\n%1\r\n%2")
                         .arg(m_path, ReasonOf(file)));
    const QByteArray bytes =
        CodePage::ToSystem8Bit(FormatEntry(CurrentTimestamp(), code, message, detail));
    errno = 0;
    // A short write or a failed flush counts as failure. The file is closed when the QFile goes
    // out of scope.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw KError(QStringLiteral("Nie można zapisać pliku dziennika:\r\n%1\r\n%2")
                         .arg(m_path, ReasonOf(file)));
}

QString LogFile::FormatEntry(const QString& timestamp, const QString& code, const QString& message,
                             const QString& detail) {
    const QString crlf = QStringLiteral("\r\n");
    // Example: code "U1.OP.380" gives "-- <time> [U1.OP.380]", then the message, then the detail
    // if there is one, then the message again. Each line ends with CR LF.
    QString entry = QStringLiteral("-- %1 [%2]").arg(timestamp, code) + crlf + message + crlf;
    if (!detail.isEmpty())
        entry += detail + crlf;
    return entry + message + crlf;
}

QString LogFile::CurrentTimestamp() {
    // Local time, day first, on a 24-hour clock.
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
