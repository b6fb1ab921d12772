#include "widgets/SearchText.h"

namespace SearchText {

QString Folded(const QString& text) {
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The stroke of ł is part of the letter, not a combining mark.
        if (c == u'ł' || c == u'Ł')
            c = u'l';
        folded.append(c);
    }
    return folded.toCaseFolded();
}

} // namespace SearchText
