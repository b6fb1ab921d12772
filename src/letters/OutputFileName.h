#pragma once

#include <QString>

// The file name proposed for the letters of a template: the reference without its extension,
// "!" removed, "\" and blanks made "_", then "_" and the work identifier as a valid file name.
QString ProposedOutputFileName(const QString& templateReference, const QString& idRoboty);
