#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// What the update check decides without the network: the day rule of the automatic check,
// the version file's values, the version keys and the outcome of an answer.
namespace UpdateCheck {

// A reply longer than this is no version file; the client stops reading there.
inline constexpr qsizetype kMaxReplySize = 64 * 1024;

// Whole days since 30 December 1899 (1 January 2024 is day 45292).
int DayNumber(const QDate& date);

// Whether the automatic check at start-up runs: never when the interval is 0 (or less),
// otherwise once the last answered check lies the interval or more days back.
bool AutomaticCheckDue(int sprAkualCoDni, int ostData, int today);

// The version's key: the first four parts between full stops as decimal numbers (a missing
// part, or one that is not a plain number, is 0), each written with at least three digits.
// "1.0.2.2" gives "001000002002". Keys are compared as whole numbers of any length, so a
// part above 999 still compares as the digits say and nothing overflows.
QString VersionKey(const QString& version);
// Below 0, 0 or above 0 as the first key is smaller, equal or greater.
int CompareKeys(const QString& first, const QString& second);
bool IsNewer(const QString& offered, const QString& running);

// The values of the version file's lines Wersja= and Strona=: names without regard to
// letter case, the first line of a name counts, values exactly as written.
struct VersionFile {
    QString Wersja;
    QString Strona;
};
VersionFile ParseVersionFile(const QByteArray& reply);

enum class Outcome {
    Newer,    // "Są nowe aktualizacje do pobrania."
    NotNewer, // "Brak dostępnych aktualizacji."
    NoData,   // "Brak danych o aktualizacji."
};

struct Answer {
    Outcome outcome = Outcome::NoData;
    QString Strona; // the download page (an http or https address) of a usable answer
    // Only an answer with both values moves OstData to today.
    bool MovesOstData() const { return outcome != Outcome::NoData; }
};

// The answer of a reply against the running version. A reply without Wersja or Strona, or
// whose Strona is no http or https address, is no usable answer.
Answer Evaluate(const QByteArray& reply, const QString& runningVersion);

} // namespace UpdateCheck
