#include "rtf/RtfValueEncoder.h"

#include "rtf/RtfCodePageTable.h"

namespace {

// Many fallback bytes per character are legal but wasteful; such a character goes into a
// group of its own with \uc1.
constexpr int kLongestFallback = 4;

// Lowercase hex digits: 233 becomes "\'e9".
void AppendHex(QByteArray& out, int byte) {
    static const char digits[] = "0123456789abcdef";
    out.append("\\'");
    out.append(digits[(byte >> 4) & 15]);
    out.append(digits[byte & 15]);
}

void AppendUnicode(QByteArray& out, char16_t unit, int uc, const RtfCodePageTable* codePage) {
    if (uc > kLongestFallback) {
        out.append("{\\uc1");
        AppendUnicode(out, unit, 1, codePage);
        out.append('}');
        return;
    }
    const int signedUnit = unit > 0x7FFF ? int(unit) - 0x10000 : int(unit);
    out.append("\\u");
    out.append(QByteArray::number(signedUnit));
    if (uc == 0) {
        // With no fallback characters the blank ends the number, so a following digit cannot join
        // it.
        out.append(' ');
        return;
    }
    // The code page is used only when exactly one fallback byte is due. A result below 0x80,
    // including the -1 for "no byte", falls back to uc question marks.
    const int byte = codePage && uc == 1 ? codePage->Encode(unit) : -1;
    if (byte >= 0x80) {
        AppendHex(out, byte);
        return;
    }
    out.append(QByteArray(uc, '?'));
}

// Printable ASCII that RTF writes as it is: not a backslash or a brace.
bool IsPlain(char16_t unit) {
    // The values from 0x20 to 0x7E minus the three characters RTF escapes.
    return unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'{' && unit != u'}';
}

// Whether Decoded() would give the text back unchanged: no line break, no control character,
// no surrogate without its other half.
bool ReadsBackAsItIs(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x20 && unit < 0x7F)
            continue;
        // Tab is the only control character kept; 0x7F and U+2028/U+2029 also send the text
        // through the slow path.
        if (unit < 0x20 ? unit != u'\t' : unit == 0x7F || unit == u'\u2028' || unit == u'\u2029')
            return false;
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray RtfValueEncoder::Encode(const QString& text, int uc, const RtfCodePageTable* codePage) {
    QByteArray out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t unit = text[i].unicode();
        if (IsPlain(unit)) {
            // A run of plain characters goes over in one piece (a long list of parcels).
            qsizetype end = i + 1;
            while (end < text.size() && IsPlain(text[end].unicode()))
                ++end;
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char* to = out.data() + at;
            for (; i < end; ++i)
                *to++ = char(text[i].unicode());
            --i;
            continue;
        }
        // The \r of a \r\n pair is dropped, so the pair gives one "\line ".
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        switch (unit) {
        case u'\\':
        case u'{':
        case u'}':
            out.append('\\');
            out.append(char(unit));
            continue;
        case u'\t':
            out.append("\\tab ");
            continue;
        case u'\r':
        case u'\n':
        case u'\u2028':
        case u'\u2029':
            out.append("\\line ");
            continue;
        default:
            break;
        }
        if (unit < 0x20 || unit == 0x7F)
            continue;
        if (unit < 0x80) {
            out.append(char(unit));
            continue;
        }
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                AppendUnicode(out, unit, uc, nullptr);
                AppendUnicode(out, text[++i].unicode(), uc, nullptr);
                continue;
            }
            // A lone surrogate is written as U+FFFD, with the code page applied.
            unit = u'\uFFFD';
        } else if (QChar::isLowSurrogate(unit)) {
            unit = u'\uFFFD';
        }
        AppendUnicode(out, unit, uc, codePage);
    }
    return out;
}

QString RtfValueEncoder::Decoded(const QString& text) {
    // Most values need no change and come back as the same string without building a copy.
    if (ReadsBackAsItIs(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // As in Encode, \r\n counts as one line break and becomes one U+2028.
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (unit == u'\r' || unit == u'\n' || unit == u'\u2028' || unit == u'\u2029') {
            out += QChar(u'\u2028');
            continue;
        }
        if ((unit < 0x20 && unit != u'\t') || unit == 0x7F)
            continue;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
            continue;
        }
        out += QChar::isSurrogate(unit) ? QChar(u'\uFFFD') : text[i];
    }
    return out;
}
