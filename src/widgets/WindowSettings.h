#pragma once

#include <QList>
#include <QString>

class IniFile;
class QSplitter;
class QTableView;
class QWidget;

// Window layouts in the settings file, in a section named after the window's class. Every
// value is read with the window's current layout as its default, so a missing key keeps the
// designed one.
namespace WindowSettings {

// Left, Top, Width, Height of the window's inside (brought back onto a screen) and State (0
// normal, 2 maximised).
void ReadPlacement(QWidget& window, const IniFile& settings, const QString& section);
// The position and size only while the window is in its normal state; a minimised window is
// written as State 0.
void WritePlacement(const QWidget& window, IniFile& settings, const QString& section);

// A grid column and the key that stores its width.
struct ColumnKey {
    int column;
    const char* key;
};
void ReadColumns(QTableView& grid, const QList<ColumnKey>& columns, const IniFile& settings,
                 const QString& section);
void WriteColumns(const QTableView& grid, const QList<ColumnKey>& columns, IniFile& settings,
                  const QString& section);

// The size of a splitter's second pane (the first one takes the rest, at least its minimum).
void ReadSecondPane(QSplitter& splitter, const IniFile& settings, const QString& section,
                    const QString& key);
void WriteSecondPane(const QSplitter& splitter, IniFile& settings, const QString& section,
                     const QString& key);

} // namespace WindowSettings
