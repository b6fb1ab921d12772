/*
 * Turns each separator character into a line break, splits the result into raw items once in the
 * constructor, and trims an item only when Item reads it by index.
 */
#include "services/TSParser.h"

namespace {
bool IsBlankOrControl(QChar c) {
    // Space and every control code up to U+001F count as blanks; DEL and non-breaking space do
    // not.
    return c.unicode() <= 0x20;
}

QString TrimBlanksAndControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && IsBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

TSParser::TSParser(const QString& text, const QString& separators) {
    QString lines = text;
    for (const QChar separator : separators)
        lines.replace(separator, QStringLiteral("\r\n"));
    // Lines end at CR, LF or CR LF; a break at the very end starts no further item.
    qsizetype start = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QChar c = lines.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        m_items.append(lines.mid(start, i - start));
        // CR LF counts as one break. Example: "a;;b;" with ";" gives "a\r\n\r\nb\r\n", so three
        // items "a", "" and "b", with no fourth after the final break.
        if (c == u'\r' && i + 1 < lines.size() && lines.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < lines.size())
        m_items.append(lines.mid(start));
}

QString TSParser::Item(int index, const QString& def) const {
    if (index < 0 || index >= m_items.size())
        return def;
    return TrimBlanksAndControls(m_items.at(index));
}
