#pragma once

#include <QString>

// Texts as the find bars compare them: without regard to letter case or accents, so "lodz"
// finds "Łódź".
namespace SearchText {
QString Folded(const QString& text);
} // namespace SearchText
