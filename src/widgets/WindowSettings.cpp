/*
 * Saves and restores window placement, grid column widths and splitter pane sizes through IniFile,
 * one integer key per value under the given section. ReadPlacement works on the inside geometry
 * but fits the rectangle widened by the frame onto the screens' available areas, then takes the
 * frame off again. The write functions store what the matching read functions take back.
 */
#include "widgets/WindowSettings.h"

#include "services/IniFile.h"
#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTableView>

#include <algorithm>

namespace WindowSettings {

void ReadPlacement(QWidget& window, const IniFile& settings, const QString& section) {
    const auto read = [&](const char* key, int current) {
        return settings.ReadInteger(section, QString::fromLatin1(key), current);
    };
    // The place of the window's inside, not of its frame: the frame is the window manager's,
    // and unknown until it has framed the window, so a frame position given before then comes
    // back moved by the title bar's height at every start.
    const QRect inside = window.geometry();
    // Every key falls back to the window's present inside geometry.
    QRect stored(read("Left", inside.x()), read("Top", inside.y()), read("Width", inside.width()),
                 read("Height", inside.height()));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // The frame must fit on the screen too (its margins are known once the window is shown).
    const QRect outer = window.frameGeometry();
    // The margins are the differences between frame and inside: an outer left of 100 and an inside
    // left of 108 give a left margin of 8.
    const QMargins frame(inside.left() - outer.left(), inside.top() - outer.top(),
                         outer.right() - inside.right(), outer.bottom() - inside.bottom());
    // Adding the frame, fitting, and then removing it places the inside so that the whole frame is
    // on a screen.
    window.setGeometry(
        WindowPlacement::OntoScreen(stored.marginsAdded(frame), screens).marginsRemoved(frame));
    // The normal geometry is set first; then the maximised flag is added to the current state.
    // Only the stored value 2 maximises.
    if (read("State", window.isMaximized() ? 2 : 0) == 2)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void WritePlacement(const QWidget& window, IniFile& settings, const QString& section) {
    const Qt::WindowStates state = window.windowState();
    // While maximised or minimised, the geometry is not the normal one, so the stored normal
    // values are kept as they were.
    if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        const QRect inside = window.geometry();
        settings.WriteInteger(section, QStringLiteral("Left"), inside.x());
        settings.WriteInteger(section, QStringLiteral("Top"), inside.y());
        settings.WriteInteger(section, QStringLiteral("Width"), inside.width());
        settings.WriteInteger(section, QStringLiteral("Height"), inside.height());
    }
    // Only the maximised bit counts, so a window both minimised and maximised is stored as 2.
    settings.WriteInteger(section, QStringLiteral("State"), state & Qt::WindowMaximized ? 2 : 0);
}

void ReadColumns(QTableView& grid, const QList<ColumnKey>& columns, const IniFile& settings,
                 const QString& section) {
    for (const ColumnKey& column : columns)
        grid.setColumnWidth(column.column,
                            settings.ReadInteger(section, QString::fromLatin1(column.key),
                                                 grid.columnWidth(column.column)));
}

void WriteColumns(const QTableView& grid, const QList<ColumnKey>& columns, IniFile& settings,
                  const QString& section) {
    for (const ColumnKey& column : columns)
        settings.WriteInteger(section, QString::fromLatin1(column.key),
                              grid.columnWidth(column.column));
}

void ReadSecondPane(QSplitter& splitter, const IniFile& settings, const QString& section,
                    const QString& key) {
    const QList<int> sizes = splitter.sizes();
    // QList::value gives 0 for a missing entry, so a splitter with fewer than two panes counts
    // them as 0.
    const int total = sizes.value(0) + sizes.value(1);
    const int second = settings.ReadInteger(section, key, sizes.value(1));
    const QWidget* first = splitter.widget(0);
    // The larger of the minimum width and height is used, whatever the splitter's orientation.
    const int firstMinimum = first ? std::max(first->minimumWidth(), first->minimumHeight()) : 0;
    // With a total of 800 and a stored 300, the sizes are {500, 300}; if the first pane's minimum
    // is 600 they are {600, 300}, and the splitter reconciles the excess.
    splitter.setSizes({std::max(total - second, firstMinimum), second});
}

void WriteSecondPane(const QSplitter& splitter, IniFile& settings, const QString& section,
                     const QString& key) {
    settings.WriteInteger(section, key, splitter.sizes().value(1));
}

} // namespace WindowSettings
