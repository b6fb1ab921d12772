#include "services/SaveFileTarget.h"

#include "services/FileErrorText.h"

#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

SaveFileTarget::SaveFileTarget(const QString& path) : m_file(path) {
    // The owner's, group's and others' bits only: the "user" flags say what this process may
    // do (root may write anything), and setting them would grant the owner that too.
    constexpr QFileDevice::Permissions kModeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (const QFileInfo replaced(path); replaced.exists())
        m_replacedPermissions = replaced.permissions() & kModeBits;
}

bool SaveFileTarget::Open() {
    errno = 0;
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    NoteFailure(errno);
    return false;
}

qint64 SaveFileTarget::Write(const char* data, qint64 size) {
    errno = 0;
    const qint64 written = m_file.write(data, size);
    if (written < 0)
        NoteFailure(errno);
    return written;
}

bool SaveFileTarget::Flush() {
    errno = 0;
    if (!m_file.flush()) {
        NoteFailure(errno);
        return false;
    }
#ifdef Q_OS_UNIX
    // A network or overcommitted file system may report a lost write only here. commit()
    // syncs too but goes on whatever the answer; EINVAL means the file system cannot sync.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL) {
        NoteFailure(errno);
        return false;
    }
#endif
    return true;
}

bool SaveFileTarget::Commit() {
    // The temporary file takes the replaced file's mode before it takes its place, so that a
    // read-only or private file stays so. Where that is not allowed, the default mode stays.
    if (m_replacedPermissions)
        m_file.setPermissions(*m_replacedPermissions);
    errno = 0;
    if (m_file.commit())
        return true;
    NoteFailure(errno);
    return false;
}

void SaveFileTarget::Cancel() {
    // The temporary file is removed when m_file goes; the old file was never touched.
    m_file.cancelWriting();
}

QString SaveFileTarget::Reason() const {
    return FileErrorText::Reason(m_systemError, m_kind, m_qtText);
}

void SaveFileTarget::NoteFailure(int systemError) {
    m_systemError = systemError;
    m_kind = m_file.error();
    m_qtText = m_file.errorString();
}
