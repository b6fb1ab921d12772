/*
 * Keeps a paragraph's own first-line indent apart from the one Qt shows. TextIndent reads the kept
 * value first, SetTextIndent stores it, and Show reapplies it after the paragraph's list
 * membership changes.
 */
#include "richtext/RichTextListIndent.h"

#include "richtext/RichTextProperty.h"

#include <QTextBlockFormat>

namespace RichTextListIndent {

double TextIndent(const QTextBlockFormat& format) {
    if (format.hasProperty(RichTextProperty::ListFirstLineIndent))
        return format.doubleProperty(RichTextProperty::ListFirstLineIndent);
    return format.textIndent();
}

void SetTextIndent(QTextBlockFormat& format, double textIndent, bool inList) {
    // Only a negative indent in a list is moved: -18 becomes the property with textIndent 0, while
    // +18 stays as textIndent and clears the property.
    if (inList && textIndent < 0) {
        format.setProperty(RichTextProperty::ListFirstLineIndent, textIndent);
        format.setTextIndent(0);
    } else {
        format.clearProperty(RichTextProperty::ListFirstLineIndent);
        format.setTextIndent(textIndent);
    }
}

void Show(QTextBlockFormat& format, bool inList) {
    SetTextIndent(format, TextIndent(format), inList);
}

} // namespace RichTextListIndent
