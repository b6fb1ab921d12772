/*
 * Decides the update check's outcome from the bytes of a reply. ParseVersionFile reads the Wersja
 * and Strona lines. Evaluate turns away a reply that lacks either value or whose Strona is no web
 * address, and otherwise asks IsNewer. IsNewer compares the versions by their keys: VersionKey
 * pads each of four parts to three digits, and CompareKeys compares the keys as decimal numbers of
 * any length, by length first once leading zeros are gone. DayNumber and AutomaticCheckDue do the
 * day arithmetic of the automatic check, and no state is kept between calls.
 */
#include "core/UpdateCheck.h"

#include "core/WebAddresses.h"

#include <QStringList>

namespace UpdateCheck {

namespace {
// Day 0 of DayNumber; daysTo gives a negative count for an earlier date.
const QDate kDayZero(1899, 12, 30);

// StrToIntDef's reading of a part: digits only, within int, else 0.
int PartValue(const QString& part) {
    if (part.isEmpty())
        return 0;
    // The digit test comes first because toInt would accept a sign, so "-1" or "+2" read as 0
    // here.
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    bool ok = false;
    // A run of digits too large for int fails the conversion and reads as 0.
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

QStringView WithoutLeadingZeros(QStringView key) {
    qsizetype first = 0;
    // Stops one short of the end, so an all-zero key keeps a single "0": "000" and "0" both give
    // "0" and compare equal.
    while (first < key.size() - 1 && key[first] == u'0')
        ++first;
    return key.mid(first);
}
} // namespace

int DayNumber(const QDate& date) {
    return int(kDayZero.daysTo(date));
}

bool AutomaticCheckDue(int sprAkualCoDni, int ostData, int today) {
    if (sprAkualCoDni <= 0)
        return false;
    // Widened to 64 bits so the subtraction cannot overflow; a last check dated after today gives
    // a negative gap and no check.
    return qint64(today) - qint64(ostData) >= qint64(sprAkualCoDni);
}

QString VersionKey(const QString& version) {
    const QStringList parts = version.split(u'.');
    QString key;
    for (int i = 0; i < 4; ++i)
        key += QStringLiteral("%1").arg(PartValue(parts.value(i)), 3, 10, QChar(u'0'));
    return key;
}

int CompareKeys(const QString& first, const QString& second) {
    const QStringView a = WithoutLeadingZeros(first);
    const QStringView b = WithoutLeadingZeros(second);
    // Once leading zeros are gone, the longer key is the larger number; only keys of equal length
    // reach the character comparison, which then matches numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

bool IsNewer(const QString& offered, const QString& running) {
    return CompareKeys(VersionKey(offered), VersionKey(running)) > 0;
}

VersionFile ParseVersionFile(const QByteArray& reply) {
    // Bytes past kMaxReplySize are ignored, and a byte-order mark is dropped so it cannot become
    // part of the first name.
    QString text = QString::fromUtf8(reply.left(kMaxReplySize));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF is replaced before a lone CR, so each line break becomes exactly one "\n" rather than
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    VersionFile values;
    bool haveWersja = false;
    bool haveStrona = false;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" are skipped. The name is everything before the first "=", untrimmed,
        // so " Wersja=" does not match.
        if (equals < 0)
            continue;
        const QStringView name = line.left(equals);
        const QString value = line.mid(equals + 1).toString();
        // The flags keep the first line of each name; a later duplicate is ignored.
        if (!haveWersja && name.compare(u"Wersja", Qt::CaseInsensitive) == 0) {
            values.Wersja = value;
            haveWersja = true;
        } else if (!haveStrona && name.compare(u"Strona", Qt::CaseInsensitive) == 0) {
            values.Strona = value;
            haveStrona = true;
        }
    }
    return values;
}

Answer Evaluate(const QByteArray& reply, const QString& runningVersion) {
    const VersionFile values = ParseVersionFile(reply);
    Answer answer;
    // Leaving the default NoData here means MovesOstData stays false, so the day of the last check
    // does not move.
    if (values.Wersja.isEmpty() || !WebAddresses::IsWebAddress(values.Strona))
        return answer;
    answer.Strona = values.Strona;
    answer.outcome = IsNewer(values.Wersja, runningVersion) ? Outcome::Newer : Outcome::NotNewer;
    return answer;
}

} // namespace UpdateCheck
