/*
 * Accumulates XML text in an in-memory string and hands it to a QSaveFile in chunks of about 1
 * MiB. OpenFile must come first and CommitFile last, and nothing appears under the target name
 * until the commit. Only Raw and Text check the buffer's size. The element helpers end with
 * Newline, and thus Raw, so they flush at most once per call, while Int and Hundredths never flush
 * on their own.
 */
#include "XmlOut.h"

#include <charconv>

namespace {
// Threshold of 1 MiB; the buffer can pass it by whatever the last call appended before its size
// check.
constexpr std::size_t kFlushSize = 1 << 20;
}

XmlOut::XmlOut(const QString& path) : m_file(path) {
    // The extra 64 KiB of capacity lets a buffer just past the threshold take one more element
    // without reallocating.
    m_buffer.reserve(kFlushSize + 64 * 1024);
}

bool XmlOut::OpenFile(QString& error) {
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    error = QStringLiteral("Nie można utworzyć pliku %1: %2")
                .arg(m_file.fileName(), m_file.errorString());
    return false;
}

bool XmlOut::CommitFile(QString& error) {
    // A failed flush skips the commit, and cancelWriting then discards the temporary file, so the
    // target name is never touched.
    if (Flush() && m_file.commit())
        return true;
    error = QStringLiteral("Nie można zapisać pliku %1: %2")
                .arg(m_file.fileName(), m_file.errorString());
    m_file.cancelWriting();
    return false;
}

bool XmlOut::Flush() {
    // After a short write m_failed stays set. Later chunks are dropped but still counted in
    // m_flushed, so BytesWritten keeps growing, and the failure surfaces only through the return
    // value at CommitFile.
    if (!m_failed && !m_buffer.empty()) {
        const qint64 written = m_file.write(m_buffer.data(), qint64(m_buffer.size()));
        m_failed = written != qint64(m_buffer.size());
    }
    m_flushed += std::int64_t(m_buffer.size());
    m_buffer.clear();
    return !m_failed;
}

void XmlOut::FlushIfFull() {
    if (m_buffer.size() >= kFlushSize)
        Flush();
}

XmlOut& XmlOut::Raw(std::string_view text) {
    m_buffer.append(text);
    FlushIfFull();
    return *this;
}

XmlOut& XmlOut::Text(std::string_view text) {
    for (const char c : text) {
        // Escapes the characters that matter in element text and in double-quoted attributes.
        // Every other byte, including each byte of a UTF-8 sequence, passes through unchanged.
        switch (c) {
        case '&':
            m_buffer.append("&amp;");
            break;
        case '<':
            m_buffer.append("&lt;");
            break;
        case '>':
            m_buffer.append("&gt;");
            break;
        case '"':
            m_buffer.append("&quot;");
            break;
        default:
            m_buffer.push_back(c);
        }
    }
    FlushIfFull();
    return *this;
}

XmlOut& XmlOut::Int(long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_buffer.append(digits, result.ptr);
    return *this;
}

XmlOut& XmlOut::Hundredths(long long value) {
    // Trace: 1250 gives "12.5", 725 gives "7.25", 300 gives "3.0" and -5 gives "-0.05". The tenths
    // digit is always written, and the hundredths digit only when it is non-zero.
    if (value < 0) {
        m_buffer.push_back('-');
        value = -value;
    }
    Int(value / 100);
    const int fraction = int(value % 100);
    m_buffer.push_back('.');
    m_buffer.push_back(char('0' + fraction / 10));
    if (fraction % 10 != 0)
        m_buffer.push_back(char('0' + fraction % 10));
    return *this;
}

XmlOut& XmlOut::Element(std::string_view name, std::string_view text) {
    m_buffer.push_back('<');
    m_buffer.append(name);
    m_buffer.push_back('>');
    Text(text);
    m_buffer.append("</");
    m_buffer.append(name);
    m_buffer.push_back('>');
    return Newline();
}

XmlOut& XmlOut::Element(std::string_view name, long long value) {
    m_buffer.push_back('<');
    m_buffer.append(name);
    m_buffer.push_back('>');
    Int(value);
    m_buffer.append("</");
    m_buffer.append(name);
    m_buffer.push_back('>');
    return Newline();
}

XmlOut& XmlOut::Open(std::string_view name) {
    m_buffer.push_back('<');
    m_buffer.append(name);
    m_buffer.push_back('>');
    return Newline();
}

XmlOut& XmlOut::Close(std::string_view name) {
    m_buffer.append("</");
    m_buffer.append(name);
    m_buffer.push_back('>');
    return Newline();
}

XmlOut& XmlOut::Href(std::string_view name, std::string_view reference, bool typeSimple) {
    m_buffer.push_back('<');
    m_buffer.append(name);
    m_buffer.append(" xlink:href=\"");
    Text(reference);
    m_buffer.append(typeSimple ? "\" xlink:type=\"simple\"/>" : "\"/>");
    return Newline();
}

XmlOut& XmlOut::Nil(std::string_view name, std::string_view reason) {
    m_buffer.push_back('<');
    m_buffer.append(name);
    m_buffer.append(" nilReason=\"");
    // The reason is copied without escaping, so it must contain no quote, '<' or '&'.
    m_buffer.append(reason);
    m_buffer.append("\" xsi:nil=\"true\"/>");
    return Newline();
}
