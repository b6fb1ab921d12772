#pragma once

#include "services/AtomicTarget.h"

#include <QSaveFile>

#include <optional>

// The atomic target of a real file: a temporary file beside it, renamed over it at commit.
// Writes go straight to the system (no buffer of Qt's), so a full disk shows at the write
// that meets it and not only when the buffer is flushed behind the caller's back.
class SaveFileTarget : public AtomicTarget {
public:
    explicit SaveFileTarget(const QString& path);

    bool Open() override;
    qint64 Write(const char* data, qint64 size) override;
    bool Flush() override;
    bool Commit() override;
    void Cancel() override;
    QString Reason() const override;

private:
    // Keeps the system's error of the step that just failed.
    void NoteFailure(int systemError);

    QSaveFile m_file;
    // The mode of the file replaced, which the new one keeps; none for a new file.
    std::optional<QFileDevice::Permissions> m_replacedPermissions;
    int m_systemError = 0;
    QFileDevice::FileError m_kind = QFileDevice::NoError;
    QString m_qtText;
};
