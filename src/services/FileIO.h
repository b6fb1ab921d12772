#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reading and atomic writing, with the program's messages on failure.
namespace FileIO {
// The file's bytes; throws KError naming the path when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes a temporary file and renames it over the path, so a crash or a full disk never
// leaves half a file and the old one stays; throws KError naming the path on failure.
void WriteAtomically(const QString& path, const QByteArray& bytes);
} // namespace FileIO
