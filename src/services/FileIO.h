#pragma once

#include <QByteArray>
#include <QString>

class AtomicTarget;

// Whole-file reading and atomic writing, with the program's messages on failure.
namespace FileIO {
// The file's bytes; throws KError naming the path when it cannot be read or is not a regular
// file.
QByteArray ReadAll(const QString& path);

// Why an existing path is no file to read or replace: a folder, a named pipe (FIFO), a
// device or a socket. Opening a FIFO waits for a writer for ever and a device may never end,
// so every reader of a file the user names asks this before opening it. Empty for a regular
// file and for a path where nothing is.
QString NotRegularFileReason(const QString& path);

// Writes a temporary file and renames it over the path, so a crash or a full disk never
// leaves half a file and the old one stays; throws KError naming the path and the system's
// reason on failure.
void WriteAtomically(const QString& path, const QByteArray& bytes);
// The same through the given target: every write and the flush are checked before the
// commit, and a failed step cancels the write.
void WriteAtomically(AtomicTarget& target, const QString& path, const QByteArray& bytes);
} // namespace FileIO
