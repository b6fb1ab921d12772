#pragma once

#include <QString>
#include <QStringList>

// A text split at any of a set of separator characters into items that are read trimmed.
class TSParser {
public:
    TSParser(const QString& text, const QString& separators);

    // The item at index, trimmed of blanks and control characters; def when there is none.
    QString Item(int index, const QString& def = {}) const;
    int Count() const { return int(m_items.size()); }

private:
    QStringList m_items;
};
