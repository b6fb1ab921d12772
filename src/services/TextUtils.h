#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>

// Small text, date and file-name helpers shared by the whole program.
namespace TextUtils {

// printf-style formatting of texts (%s) and integers (%d, with flags and width such as %03d);
// every "(null)" is then removed from the result.
QString FormatText(const QString& format, const QVariantList& values);

QString DateToText(const QDate& date); // dd.MM.yyyy
// Empty text: today. Otherwise day, month and year from their character positions; a part
// that is no number counts as 0. Throws KError for a date that does not exist.
QDate TextToDate(const QString& text);
QString TimeToText(const QTime& time); // HH:mm
// Empty text: 00:00. Otherwise hour and minutes from their positions; throws KError for a
// time that does not exist.
QTime TextToTime(const QString& text);

// The text without the nine characters a file name cannot hold: " / \ < > ? : * |
QString ValidFileName(const QString& text);
// The parcel number: the identifier from its 15th character on; empty when shorter.
QString ParcelNumber(const QString& parcelId);
// "D" -> "Dzielona", "S" -> "Sąsiadująca", anything else followed by "?".
QString ParcelTypeName(const QString& typeLetter);
// An address as shown on screen: every "¦" becomes ", ".
QString AddressForScreen(const QString& address);
// a + separator + b when both are non-empty, otherwise the one that is there.
QString JoinNonEmpty(const QString& a, const QString& separator, const QString& b);

// "n noun" with the Polish plural form: one (1), few (2-4, 22-24, ... but not 12-14), many.
QString CountedNoun(int count, const QString& one, const QString& few, const QString& many);

inline constexpr char16_t kAddressSeparator = u'\u00A6';

} // namespace TextUtils
