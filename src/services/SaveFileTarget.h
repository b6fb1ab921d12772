#pragma once

#include "services/AtomicTarget.h"

#include <QFile>

#include <optional>

// The atomic target of a real file: a temporary file beside it (the link's target's, when the
// path is a symbolic link), renamed over it at commit. Writes go straight to the system (no
// buffer of Qt's), so a full disk shows at the write that meets it and not only when the
// buffer is flushed behind the caller's back. Flush() syncs the file once and checks the
// answer; nothing syncs it again. Dropped without a commit, it removes its temporary file.
class SaveFileTarget : public AtomicTarget {
public:
    explicit SaveFileTarget(const QString& path);
    ~SaveFileTarget() override;
    SaveFileTarget(const SaveFileTarget&) = delete;
    SaveFileTarget& operator=(const SaveFileTarget&) = delete;

    bool Open() override;
    qint64 Write(const char* data, qint64 size) override;
    bool Flush() override;
    bool Commit() override;
    void Cancel() override;
    QString Reason() const override;

private:
    bool CreateTemporary();
    // Keeps the system's error of the step that just failed.
    void NoteFailure(int systemError);
    void NoteFailure(int systemError, QFileDevice::FileError kind, const QString& qtText);

    QString m_path;
    QFile m_temporary;
    bool m_created = false; // the temporary file is there, and is this target's
    bool m_synced = false;
    // The mode of the file replaced, which the new one keeps; none for a new file, which
    // takes the mode the system gives new files.
    std::optional<QFileDevice::Permissions> m_replacedPermissions;
    int m_systemError = 0;
    QFileDevice::FileError m_kind = QFileDevice::NoError;
    QString m_qtText;
};
