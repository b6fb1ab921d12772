#include "gml/GmlEncoding.h"

#include "gml/XmlMarkupScan.h"
#include "services/KError.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

bool StartsWith(const char* data, size_t size, const char* bytes, size_t count) {
    return size >= count && std::memcmp(data, bytes, count) == 0;
}

// The value of encoding="..." in an XML declaration at the start of ASCII-compatible text.
QByteArray DeclaredEncoding(const char* data, size_t size) {
    const QByteArray head = QByteArray::fromRawData(data, qsizetype(std::min<size_t>(size, 1024)));
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    const QByteArray declaration = head.left(end < 0 ? 0 : end);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0)
        return {};
    qsizetype at = key + 8;
    while (at < declaration.size() && QChar::isSpace(uchar(declaration[at])))
        ++at;
    if (at >= declaration.size() || declaration[at] != '=')
        return {};
    ++at;
    while (at < declaration.size() && QChar::isSpace(uchar(declaration[at])))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    const char quote = declaration[at];
    const qsizetype close = declaration.indexOf(quote, at + 1);
    return close < 0 ? QByteArray() : declaration.mid(at + 1, close - at - 1).trimmed();
}

bool MeansUtf8(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    return lower.isEmpty() || lower == "utf-8" || lower == "utf8" || lower.startsWith("utf-16") ||
           lower.startsWith("utf-32") || lower == "unicode";
}

// Length of the UTF-8 sequence at p (0 when invalid), its code point in codePoint.
size_t DecodeSequence(const unsigned char* p, size_t left, char32_t& codePoint) {
    const unsigned char lead = p[0];
    size_t length = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool AllowedInXml(char32_t c) {
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    return c != 0xFFFE && c != 0xFFFF;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The length of the character reference "&#N;" or "&#xH;" at p, its value in value (values
// past Unicode are held at 0x110000); 0 when p holds no well-formed reference, which the
// parser then judges.
size_t CharacterReference(const unsigned char* p, size_t left, char32_t& value) {
    if (left < 4 || p[0] != '&' || p[1] != '#')
        return 0;
    const bool hex = p[2] == 'x';
    size_t i = hex ? 3 : 2;
    const size_t digitsFrom = i;
    value = 0;
    for (; i < left; ++i) {
        const unsigned char c = p[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
    }
    if (i == digitsFrom || i >= left || p[i] != ';')
        return 0;
    return i + 1;
}

bool ReferenceAllowed(char32_t c) {
    return AllowedInXml(c) && !IsSurrogate(c) && c <= 0x10FFFF;
}

// Three bytes ED A0..BF 80..BF: a UTF-16 surrogate written as if it were a character, as
// CESU-8 and careless converters do.
bool EncodedSurrogate(const unsigned char* p, size_t left) {
    return left >= 3 && p[0] == 0xED && p[1] >= 0xA0 && p[1] <= 0xBF && (p[2] & 0xC0) == 0x80;
}

// True when the eight bytes are ASCII characters that XML allows and none is "&": none >=
// 0x80, and none below 0x20 but tab, line feed and carriage return (exports break their
// lines every 50 to 100 bytes, so line ends must not leave this path). "&" leaves it because
// a character reference may name a character that XML does not allow.
bool PlainAscii(const unsigned char* p) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof(word));
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    if (word & kHigh)
        return false;
    // A lane's high bit is set when its byte is zero (no carries: every byte < 0x80).
    const uint64_t ampersands = word ^ 0x2626262626262626ull;
    if (~(ampersands + 0x7F7F7F7F7F7F7F7Full) & kHigh)
        return false;
    // A lane's high bit is set when its byte is below 0x20 (no carries: every byte < 0x80).
    uint64_t control = ~(word + 0x6060606060606060ull) & kHigh;
    while (control) {
        const unsigned char byte = p[std::countr_zero(control) / 8];
        if (byte != '\n' && byte != '\r' && byte != '\t')
            return false;
        control &= control - 1;
    }
    return true;
}

QString Hex(char32_t value, int digits) {
    return QString::number(uint(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

GmlEncoding GmlEncoding::Detect(const char* data, size_t size) {
    if (StartsWith(data, size, "\xEF\xBB\xBF", 3))
        return {Form::Utf8, 3, {}};
    if (StartsWith(data, size, "\xFF\xFE\x00\x00", 4))
        return {Form::Utf32LE, 4, {}};
    if (StartsWith(data, size, "\x00\x00\xFE\xFF", 4))
        return {Form::Utf32BE, 4, {}};
    if (StartsWith(data, size, "\xFF\xFE", 2))
        return {Form::Utf16LE, 2, {}};
    if (StartsWith(data, size, "\xFE\xFF", 2))
        return {Form::Utf16BE, 2, {}};
    // Without a byte order mark the first two characters tell: "<" and another character
    // that is ASCII, in the units of the form. A NUL before "<" in a file of bytes is no
    // UTF-16, and reading it as such would garble the whole file into one line.
    if (StartsWith(data, size, "<\x00\x00\x00", 4))
        return {Form::Utf32LE, 0, {}};
    if (StartsWith(data, size, "\x00\x00\x00<", 4))
        return {Form::Utf32BE, 0, {}};
    if (size >= 4 && StartsWith(data, size, "<\x00", 2) && data[2] != 0 && data[3] == 0)
        return {Form::Utf16LE, 0, {}};
    if (size >= 4 && StartsWith(data, size, "\x00<", 2) && data[2] == 0 && data[3] != 0)
        return {Form::Utf16BE, 0, {}};
    QByteArray declared = DeclaredEncoding(data, size);
    if (MeansUtf8(declared))
        return {Form::Utf8, 0, declared};
    return {Form::Declared8Bit, 0, declared};
}

QString GmlEncoding::Decode(const char* data, size_t size) const {
    const QByteArrayView bytes(data + m_bomSize, qsizetype(size - m_bomSize));
    QStringDecoder decoder;
    switch (m_form) {
    case Form::Utf8:
        return QString::fromUtf8(bytes);
    case Form::Utf16LE:
        decoder = QStringDecoder(QStringConverter::Utf16LE);
        break;
    case Form::Utf16BE:
        decoder = QStringDecoder(QStringConverter::Utf16BE);
        break;
    case Form::Utf32LE:
        decoder = QStringDecoder(QStringConverter::Utf32LE);
        break;
    case Form::Utf32BE:
        decoder = QStringDecoder(QStringConverter::Utf32BE);
        break;
    case Form::Declared8Bit:
        decoder = QStringDecoder(m_declaredName.constData());
        if (!decoder.isValid())
            throw KError(QStringLiteral("Nieobsługiwane kodowanie znaków „%1” zadeklarowane w "
                                        "pliku GML.")
                             .arg(QString::fromLatin1(m_declaredName)));
        break;
    }
    return decoder.decode(bytes);
}

bool GmlEncoding::HasUndecodedByte(const QString& text) {
    // No 8-bit encoding has a byte for the replacement character itself. A byte that a
    // Windows code page leaves undefined comes out as the C1 control of its value, and in an
    // ISO 8859 file a C1 control is a Windows byte under the wrong name (0x9C is "ś" in
    // windows-1250): no export of the register holds one.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
    });
}

qint64 GmlEncoding::FirstUndecodable(const char* data, size_t size, QString& before) const {
    if (m_form != Form::Declared8Bit)
        return -1;
    const QByteArrayView bytes(data + m_bomSize, qsizetype(size - m_bomSize));
    const auto faulty = [](const QStringDecoder& decoder, const QString& piece) {
        return decoder.hasError() || HasUndecodedByte(piece);
    };
    // The chunk that holds the fault first, then that chunk byte by byte.
    constexpr qsizetype kChunk = 4096;
    QStringDecoder chunks(m_declaredName.constData());
    qsizetype chunkStart = 0;
    while (chunkStart < bytes.size() &&
           !faulty(chunks, chunks.decode(bytes.sliced(
                               chunkStart, std::min(kChunk, bytes.size() - chunkStart)))))
        chunkStart += kChunk;
    if (chunkStart >= bytes.size())
        return -1;
    QStringDecoder exact(m_declaredName.constData());
    before = exact.decode(bytes.first(chunkStart));
    const qsizetype chunkEnd = std::min(chunkStart + kChunk, bytes.size());
    for (qsizetype at = chunkStart; at < chunkEnd; ++at) {
        const QString piece = exact.decode(bytes.sliced(at, 1));
        if (faulty(exact, piece))
            return qint64(m_bomSize) + at;
        before += piece;
    }
    return -1;
}

qint64 GmlEncoding::FirstInvalidUtf32(const char* data, size_t size, char32_t& value,
                                      QString& before) const {
    if (m_form != Form::Utf32LE && m_form != Form::Utf32BE)
        return -1;
    const bool bigEndian = m_form == Form::Utf32BE;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    for (size_t at = m_bomSize; at + 4 <= size; at += 4) {
        value = bigEndian ? char32_t(p[at]) << 24 | char32_t(p[at + 1]) << 16 |
                                char32_t(p[at + 2]) << 8 | p[at + 3]
                          : char32_t(p[at + 3]) << 24 | char32_t(p[at + 2]) << 16 |
                                char32_t(p[at + 1]) << 8 | p[at];
        if (value > 0x10FFFF || IsSurrogate(value)) {
            before = Decode(data, at);
            return qint64(at);
        }
    }
    return -1;
}

namespace {
QString BadSequence(const unsigned char* p, size_t left) {
    if (EncodedSurrogate(p, left)) {
        const char32_t half = ((p[1] & 0x3F) << 6 | (p[2] & 0x3F)) | 0xD000;
        return QStringLiteral("bajty 0xED 0x%1 0x%2 zapisują połówkę pary zastępczej UTF-16 "
                              "(U+%3), która nie jest znakiem i w UTF-8 jest niedozwolona")
            .arg(Hex(p[1], 2), Hex(p[2], 2), Hex(half, 4));
    }
    return QStringLiteral("bajt 0x%1 nie należy do poprawnego znaku w kodowaniu UTF-8 "
                          "(zadeklarowanym lub domyślnym)")
        .arg(Hex(p[0], 2));
}

QString BadReference(const unsigned char* p, size_t length, char32_t value) {
    const QString written = QString::fromLatin1(reinterpret_cast<const char*>(p),
                                                qsizetype(std::min<size_t>(length, 16)));
    if (IsSurrogate(value))
        return QStringLiteral("odwołanie znakowe „%1” oznacza połówkę pary zastępczej UTF-16 "
                              "(U+%2), która nie jest znakiem i w XML jest niedozwolona")
            .arg(written, Hex(value, 4));
    if (value > 0x10FFFF)
        return QStringLiteral("odwołanie znakowe „%1” wykracza poza zakres znaków Unicode")
            .arg(written);
    return QStringLiteral("odwołanie znakowe „%1” oznacza znak U+%2, w XML niedozwolony")
        .arg(written, Hex(value, 4));
}
} // namespace

bool GmlEncoding::CheckUtf8Text(const char* data, size_t size, size_t& offset, QString& reason) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    XmlMarkupScan markup(data, size);
    size_t i = 0;
    while (i < size) {
        if (size - i >= 8 && PlainAscii(p + i)) {
            i += 8;
            continue;
        }
        char32_t c = p[i];
        size_t length = 1;
        if (c >= 0x80) {
            length = DecodeSequence(p + i, size - i, c);
            if (length == 0) {
                offset = i;
                reason = BadSequence(p + i, size - i);
                return false;
            }
        } else if (c == '&') {
            char32_t value = 0;
            const size_t reference = CharacterReference(p + i, size - i, value);
            if (reference != 0 && !ReferenceAllowed(value) && !markup.InsideMarkup(i)) {
                offset = i;
                reason = BadReference(p + i, reference, value);
                return false;
            }
        }
        if (!AllowedInXml(c)) {
            offset = i;
            reason = QStringLiteral("znak U+%1 jest w XML niedozwolony").arg(Hex(c, 4));
            return false;
        }
        i += length;
    }
    return true;
}

bool GmlEncoding::CheckDecodedText(const QString& text, qint64& line, qint64& column,
                                   QString& reason) {
    line = 1;
    column = 1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            ++column;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            reason = QStringLiteral("znak U+%1 to połówka pary zastępczej UTF-16 bez drugiej "
                                    "połowy, w XML niedozwolona")
                         .arg(Hex(c, 4));
            return false;
        }
        if (c == u'\n' || (c == u'\r' && (i + 1 >= size || text.at(i + 1) != u'\n'))) {
            ++line;
            column = 1;
        } else if (c != u'\r') {
            ++column;
        }
    }
    return true;
}

void GmlEncoding::LineAndColumn(const char* data, size_t size, size_t offset, qint64& line,
                                qint64& column) {
    line = 1;
    column = 1;
    const size_t end = std::min(offset, size);
    const size_t start = StartsWith(data, size, "\xEF\xBB\xBF", 3) ? 3 : 0;
    for (size_t i = start; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte == '\n' || (byte == '\r' && (i + 1 >= size || data[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80 && byte != '\r') {
            ++column;
        }
    }
}
