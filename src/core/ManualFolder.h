#pragma once

#include <QString>

// The program's own manual: local HTML pages installed with it, in the data folder beside the
// executable's (<prefix>/bin/kartolist reads <prefix>/share/kartolist/manual/). The build
// puts a copy at the same place relative to its programs, so a program run from the build
// folder finds the manual too.
namespace ManualFolder {
// The manual's folder under the given program folder, ending with "/".
QString PathUnder(const QString& programFolder);
// The manual's folder of this program, ending with "/".
QString Path();
// The manual's folder as a file:// address (the default help address).
QString Url();
// Whether the address is a file:// address of a file that lies, after every link is
// followed, inside the given manual folder (which must exist): the only local files the
// program opens.
bool HoldsPage(const QString& folder, const QString& address);
} // namespace ManualFolder
