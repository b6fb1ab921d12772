#pragma once

#include <QByteArray>
#include <QString>

// A text as a minimal RTF document: Calibri 12 pt, Central European, one paragraph per line.
class RtfPlainText {
public:
    static QByteArray ToRtf(const QString& text);
    // The header of such a document, up to its body: "{\rtf1 ... {\fonttbl ...}".
    static QByteArray Header();
    // The bytes of a text file as text: UTF-8 when valid (a byte order mark dropped),
    // otherwise Windows-1250.
    static QString DecodeFile(const QByteArray& bytes);
};
