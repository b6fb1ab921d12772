#pragma once

#include <QByteArray>
#include <QString>

// Conversions between text and the 8-bit code pages that the program's files use.
namespace CodePage {

// Decodes bytes in a code page known by name ("windows-1250", "ISO-8859-2", ...).
// Throws KError when the code page is unknown.
QString Decode(const QByteArray& bytes, const char* codePage);

// Encodes text; returns false (and leaves out empty) when a character has no byte in it.
bool TryEncode(const QString& text, const char* codePage, QByteArray& out);

// The Windows code page of an RTF \ansicpg number or a \fcharset value; nullptr when unknown.
const char* NameOfWindowsCodePage(int number);
const char* NameOfCharset(int fcharset);

bool IsValidUtf8(const QByteArray& bytes);

// The system's 8-bit code page for the log: Windows-1250 on Windows, UTF-8 elsewhere.
QByteArray ToSystem8Bit(const QString& text);

inline constexpr const char* kWindows1250 = "windows-1250";

} // namespace CodePage
