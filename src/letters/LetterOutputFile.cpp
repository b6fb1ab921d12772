/*
 * Writes a letter run's RTF output without holding all of its letters in memory. Append adds each
 * letter to an RtfOutputBuilder and moves the builder's bodies to a scratch file beside the output
 * whenever they reach the limit. Finish writes the header, which is complete only after every
 * Append, then the scratch file's bodies, the bodies still held and the end. All of it goes
 * through the AtomicFileWriter. Commit finishes first if needed and then puts the file in place.
 */
#include "letters/LetterOutputFile.h"

#include "services/FileErrorText.h"
#include "services/KError.h"

#include <QTemporaryFile>

#include <cerrno>

namespace {
// One MiB per read bounds the memory used by CopyScratch.
constexpr qint64 kCopyChunk = 1 << 20;
}

LetterOutputFile::LetterOutputFile(const QString& path, qsizetype bodiesHeld)
    : m_writer(path), m_bodiesHeld(bodiesHeld) {}

LetterOutputFile::LetterOutputFile(AtomicTarget& target, const QString& path, qsizetype bodiesHeld)
    : m_writer(target, path), m_bodiesHeld(bodiesHeld) {}

LetterOutputFile::~LetterOutputFile() = default;

void LetterOutputFile::Append(const RtfDocument& letter) {
    m_builder.Append(letter);
    // With the default limit, the letter that brings the held bodies to 4 MiB or more sends them
    // all to the scratch file.
    if (m_builder.Bodies().size() >= m_bodiesHeld)
        MoveBodiesOut();
}

void LetterOutputFile::MoveBodiesOut() {
    if (!m_scratch) {
        // Beside the output, on its disk: the bodies take the room the output will take.
        m_scratch = std::make_unique<QTemporaryFile>(Path() + QStringLiteral(".XXXXXX"));
        // Clearing errno lets ScratchFailed report this call's error rather than an earlier one.
        errno = 0;
        if (!m_scratch->open())
            ScratchFailed(QStringLiteral("utworzyć"));
    }
    const QByteArrayView bodies = m_builder.Bodies();
    errno = 0;
    if (m_scratch->write(bodies.data(), bodies.size()) != bodies.size() || !m_scratch->flush())
        ScratchFailed(QStringLiteral("zapisać"));
    // The bodies are dropped only after they are written and flushed, so a failure loses none of
    // them silently.
    m_builder.DropBodies();
}

void LetterOutputFile::CopyScratch() {
    errno = 0;
    if (!m_scratch->seek(0))
        ScratchFailed(QStringLiteral("odczytać"));
    QByteArray chunk;
    // Every byte written is read back once: the loop ends with the file.
    while (!m_scratch->atEnd()) {
        errno = 0;
        chunk = m_scratch->read(kCopyChunk);
        // An empty read before the end means the read failed.
        if (chunk.isEmpty())
            ScratchFailed(QStringLiteral("odczytać"));
        m_writer.Write(chunk);
    }
    // Resetting the pointer closes and removes the scratch file.
    m_scratch.reset();
}

void LetterOutputFile::Finish() {
    // This makes Commit after an explicit Finish write nothing twice.
    if (m_finished)
        return;
    m_writer.Write(m_builder.Header());
    if (m_scratch)
        CopyScratch();
    // These are the bodies appended since the last move to the scratch file.
    m_writer.Write(m_builder.Bodies());
    m_writer.Write(m_builder.End());
    m_writer.Finish();
    m_builder = RtfOutputBuilder(); // what the run kept of its letters is not needed any more
    m_finished = true;
}

void LetterOutputFile::Commit() {
    Finish();
    m_writer.Commit();
}

void LetterOutputFile::ScratchFailed(const QString& action) const {
    // When open failed there is no file name yet, so the template name is shown.
    const QString name =
        m_scratch->fileName().isEmpty() ? m_scratch->fileTemplate() : m_scratch->fileName();
    throw KError(
        QStringLiteral("Nie można %1 pliku tymczasowego pism:\r\n%2\r\n%3")
            .arg(action, name,
                 FileErrorText::Reason(errno, m_scratch->error(), m_scratch->errorString())));
}
