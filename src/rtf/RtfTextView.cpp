#include "rtf/RtfTextView.h"

QString RtfTextView::PlainText() const {
    QString plain = text;
    for (QChar& c : plain) {
        switch (c.unicode()) {
        case kLineBreak:
        case kPageBreak:
            c = u'\n';
            break;
        case kCellEnd:
            c = u'\t';
            break;
        default:
            break;
        }
    }
    return plain;
}
