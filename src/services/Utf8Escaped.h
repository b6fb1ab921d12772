#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// UTF-8 that survives bytes which are not UTF-8: each such byte is read as a lone surrogate
// U+DC80..U+DCFF and written back as the same byte, so rewriting a damaged file keeps it.
namespace Utf8Escaped {
QString Decode(QByteArrayView bytes);
QByteArray Encode(const QString& text);
} // namespace Utf8Escaped
