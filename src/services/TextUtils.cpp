/*
 * Printf-like formatting of a variant list, fixed-position parsing and printing of dates and
 * times, and small text helpers for file names, parcels, addresses and counted nouns. The parsers
 * throw KError on an invalid value; the other functions never throw.
 */
#include "services/TextUtils.h"

#include <cstdlib>

#include "services/KError.h"

namespace TextUtils {

namespace {
// A decimal number at [pos, pos+len) of the text; 0 when that is not a number.
int NumberAt(const QString& text, int pos, int len) {
    bool ok = false;
    // A range past the end yields a short or empty string; empty fails toInt and gives 0.
    const int value = text.mid(pos, len).toInt(&ok);
    return ok ? value : 0;
}

QString FormatOne(QChar conversion, const QString& flags, int width, const QVariant& value) {
    QString text;
    // Any letter other than d, i, x or X takes the value's text. A negative hex value keeps its
    // minus sign: -42 gives "-2a".
    if (conversion == u'd' || conversion == u'i')
        text = QString::number(value.toLongLong());
    else if (conversion == u'x' || conversion == u'X')
        text = QString::number(value.toLongLong(), 16);
    else
        text = value.toString();
    if (conversion == u'X')
        text = text.toUpper();
    const bool left = flags.contains(u'-');
    const bool zeros = flags.contains(u'0') && !left && conversion != u's';
    // Example: "%05d" with -42 gives "-42", pad 2, zeros after the sign: "-0042".
    if (text.size() < width) {
        const qsizetype pad = width - text.size();
        if (left)
            text += QString(pad, u' ');
        else if (zeros && text.startsWith(u'-'))
            text.insert(1, QString(pad, u'0'));
        else
            text.prepend(QString(pad, zeros ? u'0' : u' '));
    }
    return text;
}
} // namespace

QString FormatText(const QString& format, const QVariantList& values) {
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A lone trailing % is copied as it stands.
        if (c != u'%' || i + 1 >= format.size()) {
            result += c;
            continue;
        }
        qsizetype j = i + 1;
        if (format.at(j) == u'%') {
            result += u'%';
            i = j;
            continue;
        }
        QString flags;
        while (j < format.size() && QStringLiteral("-+ 0#").contains(format.at(j)))
            flags += format.at(j++);
        int width = 0;
        // No precision or length part is read: the first character after the width is taken as the
        // conversion.
        while (j < format.size() && format.at(j).isDigit())
            width = width * 10 + format.at(j++).digitValue();
        // A directive cut off by the end is copied unchanged and uses no value.
        if (j >= format.size()) {
            result += format.mid(i);
            break;
        }
        // Missing values are empty variants: "" for text, "0" for numbers.
        const QVariant value = next < values.size() ? values.at(next++) : QVariant();
        result += FormatOne(format.at(j), flags, width, value);
        i = j;
    }
    // Every "(null)" goes, including any in the format's own text.
    return result.remove(QStringLiteral("(null)"));
}

QString DateToText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate TextToDate(const QString& text) {
    // Empty text means today here and midnight in TextToTime.
    if (text.isEmpty())
        return QDate::currentDate();
    // Day at 0-1, month at 3-4, year at 6-9; separators are not checked, and an unreadable part is
    // 0, which makes the date invalid.
    const QDate date(NumberAt(text, 6, 4), NumberAt(text, 3, 2), NumberAt(text, 0, 2));
    if (!date.isValid())
        throw KError(QStringLiteral("'%1' nie jest poprawną datą.").arg(text));
    return date;
}

QString TimeToText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm"));
}

QTime TextToTime(const QString& text) {
    if (text.isEmpty())
        return QTime(0, 0);
    // Hours at 0-1, minutes at 3-4; anything after is ignored.
    const QTime time(NumberAt(text, 0, 2), NumberAt(text, 3, 2));
    if (!time.isValid())
        throw KError(QStringLiteral("'%1' nie jest poprawną godziną.").arg(text));
    return time;
}

QString ValidFileName(const QString& text) {
    QString result = text;
    for (const QChar c : QStringLiteral("\"/\\<>?:*|"))
        result.remove(c);
    return result;
}

QString ParcelNumber(const QString& parcelId) {
    // Text from index 14 on; shorter ids give empty.
    return parcelId.size() < 15 ? QString() : parcelId.mid(14);
}

QString ParcelTypeName(const QString& typeLetter) {
    if (typeLetter == u"D")
        return QStringLiteral("Dzielona");
    if (typeLetter == u"S")
        return QStringLiteral("Sąsiadująca");
    return typeLetter + u'?';
}

QString AddressForScreen(const QString& address) {
    QString text = address;
    return text.replace(QChar(kAddressSeparator), QStringLiteral(", "));
}

QString JoinNonEmpty(const QString& a, const QString& separator, const QString& b) {
    // Both empty gives empty; one empty gives the other without separator.
    if (!a.isEmpty() && !b.isEmpty())
        return a + separator + b;
    return a + b;
}

QString CountedNoun(int count, const QString& one, const QString& few, const QString& many) {
    // Example: 22 gives few; 12 and 21 give many; -1 gives many, as only exactly 1 takes one.
    const int lastTwo = std::abs(count) % 100;
    const int last = lastTwo % 10;
    const QString& noun = count == 1                                                   ? one
                          : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? few
                                                                                       : many;
    return QString::number(count) + u' ' + noun;
}

} // namespace TextUtils
