#pragma once

#include <QIcon>
#include <QString>

// The program's icons, drawn from the SVG set built into the program (widgets/icons). name: the
// file name without ".svg"; an unknown name gives a null icon.
namespace AppIcons {
QIcon Icon(const QString& name);
// The program's own icon: its windows' title bars, the task bar and the about box.
QIcon ApplicationIcon();
} // namespace AppIcons
