#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// The encoding of a GML file, read from its byte order mark, its first bytes and its XML
// declaration, and the conversion of its text to UTF-8.
class GmlEncoding {
public:
    enum class Form { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Declared8Bit };

    // Decides the encoding from the start of the file.
    static GmlEncoding Detect(const char* data, size_t size);

    Form EncodingForm() const { return m_form; }
    bool IsUtf8() const { return m_form == Form::Utf8; }
    // The length of the byte order mark the file starts with (0 when none).
    size_t BomSize() const { return m_bomSize; }
    // The encoding name declared in the XML declaration (empty when none).
    const QByteArray& DeclaredName() const { return m_declaredName; }

    // The text of a file that is not UTF-8 (without its byte order mark). Throws KError when
    // the declared encoding is unknown.
    QString Decode(const char* data, size_t size) const;

    // For a declared 8-bit encoding: the offset (from the data's start) of the first byte that
    // the encoding does not define, or -1 when every byte is a character; before gets the
    // text in front of that byte. Only worth its cost once Decode's text shows a fault.
    qint64 FirstUndecodable(const char* data, size_t size, QString& before) const;
    // For UTF-32: the offset of the first code unit that is no character (past U+10FFFF, or
    // a surrogate half), or -1; value gets that unit and before the text in front of it.
    qint64 FirstInvalidUtf32(const char* data, size_t size, char32_t& value, QString& before) const;
    // Whether text decoded from a declared 8-bit encoding holds a byte that is no character
    // there: one the decoder replaced, or one it made a C1 control of.
    static bool HasUndecodedByte(const QString& text);

    // Checks that the UTF-8 text is valid and holds only characters XML allows, also where a
    // character reference names one (the parser would write a surrogate or a control
    // character into the tree, or cut the text at "&#0;"). Returns true when it does;
    // otherwise offset is the byte where the first fault starts and reason says what it is.
    static bool CheckUtf8Text(const char* data, size_t size, size_t& offset, QString& reason);

    // Checks the text of a UTF-16 or UTF-32 file as decoded: a surrogate without its other
    // half (which would become "?" in UTF-8) is an error. Returns true when the text is
    // sound; otherwise line and column (1-based, in characters) say where the fault is and
    // reason what it is.
    static bool CheckDecodedText(const QString& text, qint64& line, qint64& column,
                                 QString& reason);

    // The 1-based line and column (in characters) of a byte offset of UTF-8 text; "\r\n",
    // "\r" and "\n" each end a line.
    static void LineAndColumn(const char* data, size_t size, size_t offset, qint64& line,
                              qint64& column);

private:
    GmlEncoding(Form form, size_t bomSize, QByteArray declaredName)
        : m_form(form), m_bomSize(bomSize), m_declaredName(std::move(declaredName)) {}

    Form m_form;
    size_t m_bomSize;
    QByteArray m_declaredName;
};
