/*
 * Builds the addressee list's spreadsheet text line by line, passing each field through Field,
 * then puts the byte order mark in front and encodes the text as UTF-8.
 */
#include "letters/AddresseeListCsv.h"

#include "letters/AddresseeList.h"

#include <QStringList>

namespace AddresseeListCsv {

namespace {

const QString kSeparator = QStringLiteral(";");
const QString kLineEnd = QStringLiteral("\r\n");

bool LooksLikeFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    // A leading carriage return is treated as the start of a formula too.
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\r';
}

QString Line(const QStringList& fields) {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += kSeparator;
        line += Field(fields.at(i));
    }
    return line + kLineEnd;
}

} // namespace

QString Field(const QString& text) {
    // The apostrophe goes in before the quoting test, so it ends up inside the quotes: =A1;B
    // becomes '=A1;B and then "'=A1;B".
    QString field = LooksLikeFormula(text) ? QStringLiteral("'") + text : text;
    const bool quoted = field.contains(u';') || field.contains(u'"') || field.contains(u'\r') ||
                        field.contains(u'\n');
    if (!quoted)
        return field;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QByteArray ToBytes(const AddresseeList& list) {
    QString text = Line({QStringLiteral("Lp."), QStringLiteral("Adresat"), QStringLiteral("Adres"),
                         QStringLiteral("Kod pocztowy"), QStringLiteral("Miejscowość"),
                         QStringLiteral("Działki"), QStringLiteral("Wzór pisma"),
                         QStringLiteral("Numer nadawczy")});
    for (const AddresseeRow& row : list.Rows())
        text += Line({QString::number(row.Lp), row.Nazwa, row.Adres1, row.KodPocztowy,
                      row.Miejscowosc, row.Dzialki, row.Wzor, QString()});
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace AddresseeListCsv
