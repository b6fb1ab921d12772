#pragma once

#include <QByteArray>

class AddresseeList;

// The addressee list as a spreadsheet file, the way Polish spreadsheet programs open one by a
// double-click: UTF-8 with a byte order mark, fields separated by ";", lines ended by CR LF, a
// field quoted (its quotes doubled) when it holds a separator, a quote or a line break.
namespace AddresseeListCsv {

// The header line and one line per row: Lp., name, address line 1, postal code, town,
// parcels, template, and an empty column for the registered-mail number.
QByteArray ToBytes(const AddresseeList& list);

// One field as it stands in a line. A text that a spreadsheet would take for a formula (it
// begins with "=", "+", "-", "@" or a tab) gets an apostrophe in front, so that a name read
// from a GML file never runs as a formula in the surveyor's spreadsheet.
QString Field(const QString& text);

} // namespace AddresseeListCsv
