#pragma once

#include <QStringList>

// The letter templates a new library starts with (a notification of the boundary settlement
// and its instruction), built into the program, so that the first start can make letters.
namespace StarterTemplates {

// Copies the starter templates into the library folder, keeping any file already there.
// Returns the paths placed, relative to the folder; a file that cannot be written is left out.
QStringList Place(const QString& templatesFolder);

} // namespace StarterTemplates
