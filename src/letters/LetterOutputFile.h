#pragma once

#include "rtf/RtfOutputBuilder.h"
#include "services/AtomicFileWriter.h"

#include <QString>

#include <memory>

class AtomicTarget;
class QTemporaryFile;

// The output of a letter run written while its letters are made, so that a run holds a few
// MiB of it whatever its size. The output's header is complete only after the last letter
// (each letter may add to its tables), so the letters' bodies go to a scratch file beside the
// output once they pass `bodiesHeld` bytes; Finish() writes the output's temporary file (the
// header, then the bodies) and syncs it; Commit() puts it in place of the old file. Until
// then, on any failure, and when the object goes without a commit, the old file stays as it
// was and neither file is left behind. The bytes are those of RtfOutputBuilder::ToBytes().
class LetterOutputFile {
public:
    static constexpr qsizetype kBodiesHeld = 4 << 20;

    // Opens the temporary file beside `path`; throws KError when it cannot.
    explicit LetterOutputFile(const QString& path, qsizetype bodiesHeld = kBodiesHeld);
    // Through the given target (tests put one that fails at a chosen step).
    LetterOutputFile(AtomicTarget& target, const QString& path, qsizetype bodiesHeld = kBodiesHeld);
    ~LetterOutputFile();
    LetterOutputFile(const LetterOutputFile&) = delete;
    LetterOutputFile& operator=(const LetterOutputFile&) = delete;

    const QString& Path() const { return m_writer.Path(); }
    // The number of documents appended.
    int Count() const { return m_builder.Count(); }

    void Append(const RtfDocument& letter);
    // The whole output in the temporary file and on the disk; the scratch file is gone.
    void Finish();
    // Finishes when that is still to do, then replaces the old file.
    void Commit();

private:
    void MoveBodiesOut();
    void CopyScratch();
    [[noreturn]] void ScratchFailed(const QString& action) const;

    AtomicFileWriter m_writer;
    RtfOutputBuilder m_builder;
    std::unique_ptr<QTemporaryFile> m_scratch; // made when the bodies first pass the limit
    qsizetype m_bodiesHeld;
    bool m_finished = false;
};
