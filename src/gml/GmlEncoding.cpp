#include "gml/GmlEncoding.h"

#include "services/KError.h"

#include <QStringDecoder>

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

// True when the eight bytes are ASCII characters that XML allows: none >= 0x80, and none
// below 0x20 but tab, line feed and carriage return (exports break their lines every 50 to
// 100 bytes, so line ends must not leave this path).
bool PlainAscii(const unsigned char* p) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof(word));
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    if (word & kHigh)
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
    if (StartsWith(data, size, "<\x00\x00\x00", 4))
        return {Form::Utf32LE, 0, {}};
    if (StartsWith(data, size, "\x00\x00\x00<", 4))
        return {Form::Utf32BE, 0, {}};
    if (StartsWith(data, size, "<\x00", 2))
        return {Form::Utf16LE, 0, {}};
    if (StartsWith(data, size, "\x00<", 2))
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

bool GmlEncoding::CheckUtf8Text(const char* data, size_t size, size_t& offset, QString& reason) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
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
                reason = QStringLiteral("bajt 0x%1 nie należy do poprawnego znaku w kodowaniu "
                                        "UTF-8 (zadeklarowanym lub domyślnym)")
                             .arg(Hex(p[i], 2));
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
