#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class AtomicTarget;

// A file written piece by piece that takes the place of the old one only at Commit(): until
// then, after any failed step, and when the writer is dropped without a commit, the old file
// stays as it was and the temporary file is gone. Every failure throws KError naming the file
// and the system's reason, after the write is cancelled.
class AtomicFileWriter {
public:
    // A real file: refuses an empty path and a path that is no regular file, then opens the
    // temporary file beside it (SaveFileTarget).
    explicit AtomicFileWriter(const QString& path);
    // Through the given target (tests put one that fails at a chosen step); it must outlive
    // the writer.
    AtomicFileWriter(AtomicTarget& target, const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    const QString& Path() const { return m_path; }

    void Write(QByteArrayView bytes);
    // Everything written is on the disk (the file is synced once).
    void Finish();
    // Finishes when that is still to do, then puts the file in place of the old one.
    void Commit();

private:
    void Open();
    [[noreturn]] void Fail(const QString& reason);

    QString m_path;
    std::unique_ptr<AtomicTarget> m_ownTarget;
    AtomicTarget& m_target;
    enum class State { Open, Finished, Done } m_state = State::Open;
};
