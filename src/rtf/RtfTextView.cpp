/*
 * Plain text maps line and page breaks to new lines and a cell end to a tab; other units stay.
 */
#include "rtf/RtfTextView.h"

QString RtfTextView::PlainText() const {
    QString plain = text;
    for (QChar& c : plain)
        c = PlainChar(c);
    return plain;
}

QChar RtfTextView::PlainChar(QChar unit) {
    switch (unit.unicode()) {
    case kLineBreak:
    case kPageBreak:
        return u'\n';
    case kCellEnd:
        return u'\t';
    default:
        return unit;
    }
}
