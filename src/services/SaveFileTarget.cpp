#include "services/SaveFileTarget.h"

#include "services/FileErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace {

// The file a path names: the target of a symbolic link (of a chain of them), so the link stays
// a link; the path itself when the chain does not end.
QString FileBehind(const QString& path) {
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

QString RandomSuffix() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix(6, u'x');
    for (QChar& c : suffix)
        c = QChar(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
    return suffix;
}

// Renames `from` over `to` in one step, replacing it; false with the system's error number
// (errno; 0 on Windows, whose reason is in `text`) when it cannot.
bool RenameOver(const QString& from, const QString& to, int& systemError, QString& text) {
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    systemError = 0;
    text = qt_error_string(int(::GetLastError()));
    return false;
#else
    errno = 0;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    systemError = errno;
    text = qt_error_string(systemError);
    return false;
#endif
}

} // namespace

SaveFileTarget::SaveFileTarget(const QString& path) : m_path(FileBehind(path)) {
    // The owner's, group's and others' bits only: the "user" flags say what this process may
    // do (root may write anything), and setting them would grant the owner that too.
    constexpr QFileDevice::Permissions kModeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (const QFileInfo replaced(m_path); replaced.exists())
        m_replacedPermissions = replaced.permissions() & kModeBits;
}

SaveFileTarget::~SaveFileTarget() {
    Cancel();
}

bool SaveFileTarget::Open() {
    const QFileInfo replaced(m_path);
    if (replaced.isDir()) {
        NoteFailure(EISDIR);
        return false;
    }
    // A read-only file stays as it is, as the system keeps it from a write in place.
    if (replaced.exists() && !replaced.isWritable()) {
        NoteFailure(EACCES);
        return false;
    }
    return CreateTemporary();
}

// A new file of a name no other file has (the system refuses one that exists), beside the
// file it replaces, so that the rename stays on one file system. Its mode is the one the
// system gives new files.
bool SaveFileTarget::CreateTemporary() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary.setFileName(m_path + u'.' + RandomSuffix());
        errno = 0;
        if (m_temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_created = true;
            return true;
        }
        if (errno != EEXIST) {
            NoteFailure(errno);
            return false;
        }
    }
    NoteFailure(EEXIST);
    return false;
}

qint64 SaveFileTarget::Write(const char* data, qint64 size) {
    errno = 0;
    const qint64 written = m_temporary.write(data, size);
    if (written < 0)
        NoteFailure(errno);
    return written;
}

bool SaveFileTarget::Flush() {
    if (m_synced)
        return true;
    errno = 0;
    if (!m_temporary.flush()) {
        NoteFailure(errno);
        return false;
    }
    // The one sync of the file. A network or overcommitted file system may report a lost
    // write only here; EINVAL means the file system cannot sync.
#ifdef Q_OS_UNIX
    if (::fsync(m_temporary.handle()) != 0 && errno != EINVAL) {
        NoteFailure(errno);
        return false;
    }
#endif
#ifdef Q_OS_WIN
    if (::_commit(m_temporary.handle()) != 0) {
        NoteFailure(errno);
        return false;
    }
#endif
    // Closed now: a run that writes many files holds none of them open until they are put in
    // place together.
    errno = 0;
    m_temporary.close();
    if (m_temporary.error() != QFileDevice::NoError) {
        NoteFailure(errno);
        return false;
    }
    m_synced = true;
    return true;
}

bool SaveFileTarget::Commit() {
    if (!Flush())
        return false;
    // The temporary file takes the replaced file's mode before it takes its place, so that a
    // read-only or private file stays so. Where that is not allowed, the default mode stays.
    if (m_replacedPermissions)
        QFile::setPermissions(m_temporary.fileName(), *m_replacedPermissions);
    int systemError = 0;
    QString text;
    if (!RenameOver(m_temporary.fileName(), m_path, systemError, text)) {
        NoteFailure(systemError, QFileDevice::RenameError, text);
        Cancel();
        return false;
    }
    m_created = false;
    return true;
}

void SaveFileTarget::Cancel() {
    // The old file was never touched; only the temporary file goes.
    if (!m_created)
        return;
    m_temporary.close();
    QFile::remove(m_temporary.fileName());
    m_created = false;
}

QString SaveFileTarget::Reason() const {
    return FileErrorText::Reason(m_systemError, m_kind, m_qtText);
}

void SaveFileTarget::NoteFailure(int systemError) {
    NoteFailure(systemError, m_temporary.error(), m_temporary.errorString());
}

void SaveFileTarget::NoteFailure(int systemError, QFileDevice::FileError kind,
                                 const QString& qtText) {
    m_systemError = systemError;
    m_kind = kind;
    m_qtText = qtText;
}
