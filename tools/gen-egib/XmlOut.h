#pragma once

#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// Buffered UTF-8 output of one XML file, written atomically: the file appears only when
// CommitFile() succeeds, so an interrupted run never leaves half a GML file under the requested
// name.
class XmlOut {
public:
    explicit XmlOut(const QString& path);

    bool OpenFile(QString& error);
    bool CommitFile(QString& error);

    void SetCrLf(bool crlf) { m_newline = crlf ? "\r\n" : "\n"; }

    XmlOut& Raw(std::string_view text);
    XmlOut& Text(std::string_view text); // character data or attribute value, escaped
    XmlOut& Int(long long value);
    // A coordinate or an area held in hundredths, written as exporters do: "12.5", "7.25", "3.0".
    XmlOut& Hundredths(long long value);
    XmlOut& Newline() { return Raw(m_newline); }

    // <name>text</name>
    XmlOut& Element(std::string_view name, std::string_view text);
    XmlOut& Element(std::string_view name, long long value);
    XmlOut& Open(std::string_view name);
    XmlOut& Close(std::string_view name);
    // <name xlink:href="reference"/> (with xlink:type="simple" when asked)
    XmlOut& Href(std::string_view name, std::string_view reference, bool typeSimple = false);
    // <name nilReason="reason" xsi:nil="true"/>
    XmlOut& Nil(std::string_view name, std::string_view reason);

    std::int64_t BytesWritten() const { return m_flushed + std::int64_t(m_buffer.size()); }

private:
    void FlushIfFull();
    bool Flush();

    QSaveFile m_file;
    std::string m_buffer;
    std::int64_t m_flushed = 0;
    bool m_failed = false;
    std::string_view m_newline = "\n";
};
