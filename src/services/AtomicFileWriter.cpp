/*
 * Writes a file through an AtomicTarget so that the old file is replaced only when Commit()
 * succeeds. The constructor opens the target, Write() feeds it, Finish() flushes it and Commit()
 * flushes when still needed and then puts the file in place. m_state moves from Open to Finished
 * to Done. The destructor cancels the target unless the state reached Done. Every failure throws a
 * KError whose message CannotWrite builds from the path and a reason.
 */
#include "services/AtomicFileWriter.h"

#include "services/FileIO.h"
#include "services/KError.h"
#include "services/SaveFileTarget.h"

namespace {

QString CannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Nie można zapisać pliku:\r\n%1\r\n%2").arg(path, reason);
}

// "to jest folder, nie plik" -> "To jest folder, nie plik."
QString Sentence(const QString& phrase) {
    // An empty phrase gives just the full stop.
    return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
}

// The path, checked before the target beside it is made.
const QString& Checked(const QString& path) {
    if (path.isEmpty())
        throw KError(QStringLiteral("Nie podano nazwy pliku do zapisu."));
    // An empty reason means the path may be written.
    const QString special = FileIO::NotRegularFileReason(path);
    if (!special.isEmpty())
        throw KError(CannotWrite(path, Sentence(special)));
    return path;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path)
    : m_path(Checked(path)), m_ownTarget(std::make_unique<SaveFileTarget>(path)),
      m_target(*m_ownTarget) {
    Open();
}

AtomicFileWriter::AtomicFileWriter(AtomicTarget& target, const QString& path)
    : m_path(path), m_target(target) {
    Open();
}

AtomicFileWriter::~AtomicFileWriter() {
    // In the Open or Finished state the temporary file still exists, so it is dropped.
    if (m_state != State::Done)
        m_target.Cancel();
}

void AtomicFileWriter::Open() {
    if (!m_target.Open()) {
        m_state = State::Done; // nothing to cancel
        throw KError(CannotWrite(m_path, m_target.Reason()));
    }
}

void AtomicFileWriter::Fail(const QString& reason) {
    // The target is cancelled before the throw, and the Done state keeps the destructor from
    // cancelling it a second time.
    m_target.Cancel();
    m_state = State::Done;
    throw KError(CannotWrite(m_path, reason));
}

void AtomicFileWriter::Write(QByteArrayView bytes) {
    // Writes after Finish(), Commit() or a failure are refused.
    if (m_state != State::Open)
        throw KError(CannotWrite(m_path, QStringLiteral("Zapis przerwano.")));
    qint64 done = 0;
    while (done < bytes.size()) {
        // Partial writes continue from where the last one stopped: for 10 bytes of which the
        // target takes 4, the next call passes the remaining 6 starting at offset 4.
        const qint64 written = m_target.Write(bytes.data() + done, bytes.size() - done);
        // A device that takes nothing without saying why would otherwise loop for ever.
        if (written <= 0)
            Fail(written < 0 ? m_target.Reason() : QStringLiteral("Dysk nie przyjmuje danych."));
        done += written;
    }
}

void AtomicFileWriter::Finish() {
    // Calling this again does nothing, so Commit() after an explicit Finish() does not flush
    // twice.
    if (m_state == State::Finished)
        return;
    if (m_state != State::Open)
        throw KError(CannotWrite(m_path, QStringLiteral("Zapis przerwano.")));
    if (!m_target.Flush())
        Fail(m_target.Reason());
    m_state = State::Finished;
}

void AtomicFileWriter::Commit() {
    Finish();
    // Done is set before the target commits, so the destructor never cancels a file that is
    // already in place or a commit that has failed.
    m_state = State::Done; // a failed commit has cancelled the write itself
    if (!m_target.Commit())
        throw KError(CannotWrite(m_path, m_target.Reason()));
}
