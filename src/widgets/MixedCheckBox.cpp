/*
 * A tristate check box whose click cycle skips the partial state: checked goes to unchecked, and
 * anything else to checked.
 */
#include "widgets/MixedCheckBox.h"

MixedCheckBox::MixedCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setTristate(true);
}

void MixedCheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
