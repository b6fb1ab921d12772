#pragma once

#include <QString>
#include <QtGlobal>

// Where an atomic write puts its bytes: they replace the file only when Commit() succeeds;
// before that, and after Cancel(), the old file stays as it was. FileIO::WriteAtomically
// drives it; tests put a target that fails at a chosen step in its place.
class AtomicTarget {
public:
    virtual ~AtomicTarget() = default;

    // Opens the temporary file; false on failure.
    virtual bool Open() = 0;
    // Writes up to size bytes; the number written, or -1 on failure.
    virtual qint64 Write(const char* data, qint64 size) = 0;
    // Hands everything written to the system and waits until it is on the disk; false when
    // some of it did not get there.
    virtual bool Flush() = 0;
    // Puts the written file in place of the old one; false when it did not.
    virtual bool Commit() = 0;
    // Drops what was written; the old file stays.
    virtual void Cancel() = 0;
    // Why the last step failed, in the user's language.
    virtual QString Reason() const = 0;
};
