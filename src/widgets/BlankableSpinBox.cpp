/*
 * Holds a number in whole tenths only as the text of the line edit, with blank meaning no value.
 * Parse reads up to six digits and one decimal digit after a comma or a dot. validate, fixup,
 * Normalise and stepBy all go through Parse, hold the result to m_minimum and write text back in
 * TextOf's comma form.
 */
#include "widgets/BlankableSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Six whole digits and one decimal, as the pattern allows.
constexpr int kLargest = 9'999'999;

const QRegularExpression& NumberPattern() {
    // For example, " 12.5 " gives 125, "3," gives 30 because the empty decimal reads as 0, and
    // "1234567" does not match.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,6})(?:[,.](\\d?))?\\s*$"));
    return pattern;
}

} // namespace

BlankableSpinBox::BlankableSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    setAccelerated(true);
}

void BlankableSpinBox::SetMinimum(int tenths) {
    m_minimum = std::max(0, tenths);
    Normalise();
}

QString BlankableSpinBox::TextOf(int tenths) {
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

std::optional<int> BlankableSpinBox::Parse(const QString& text) {
    const QRegularExpressionMatch match = NumberPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 10 + match.captured(2).toInt();
}

std::optional<int> BlankableSpinBox::Tenths() const {
    const std::optional<int> typed = Parse(text());
    if (!typed)
        return std::nullopt;
    return std::max(m_minimum, *typed);
}

void BlankableSpinBox::SetTenths(std::optional<int> tenths) {
    // A blank value stays blank; a value below the minimum shows the minimum.
    lineEdit()->setText(tenths ? TextOf(std::max(m_minimum, *tenths)) : QString());
}

QValidator::State BlankableSpinBox::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    const std::optional<int> typed = Parse(input);
    if (!typed)
        return QValidator::Invalid;
    // A value below the minimum is Intermediate, so typing can go on; fixup raises it when editing
    // ends.
    return *typed < m_minimum ? QValidator::Intermediate : QValidator::Acceptable;
}

void BlankableSpinBox::fixup(QString& input) const {
    const std::optional<int> typed = Parse(input);
    input = typed ? TextOf(std::max(m_minimum, *typed)) : QString();
}

void BlankableSpinBox::Normalise() {
    QString current = text();
    fixup(current);
    if (current != text())
        lineEdit()->setText(current);
}

void BlankableSpinBox::stepBy(int steps) {
    // Stepping from a blank box starts at the minimum: Up with minimum 0 gives "0,1".
    const int from = Tenths().value_or(m_minimum);
    const int to = std::clamp(from + steps, m_minimum, kLargest);
    lineEdit()->setText(TextOf(to));
    selectAll();
}

QAbstractSpinBox::StepEnabled BlankableSpinBox::stepEnabled() const {
    const std::optional<int> value = Tenths();
    StepEnabled enabled = StepUpEnabled;
    // Up is always enabled because stepBy clamps at kLargest. Down is enabled only above the
    // minimum, never when the box is blank.
    if (value && *value > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void BlankableSpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Normalise();
        // After normalising, the event is ignored so it passes on to the parent window.
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void BlankableSpinBox::focusOutEvent(QFocusEvent* event) {
    Normalise();
    QAbstractSpinBox::focusOutEvent(event);
}

QSize BlankableSpinBox::sizeHint() const {
    QSize size = QAbstractSpinBox::sizeHint();
    size.setWidth(
        std::max(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("0000,0")) + 40));
    return size;
}

QSize BlankableSpinBox::minimumSizeHint() const {
    return sizeHint();
}
