#pragma once

#include <QAbstractSpinBox>

#include <optional>

// A spin box for a number with one decimal (a Polish decimal comma) that may also be blank: a
// blank box stands for a value that is not given. The value is kept in whole tenths; the box
// enforces its minimum and has no maximum. Up and Down step by 0.1, Page Up and Page Down by 1.
// Enter is left to the window, which moves on to the next field.
class BlankableSpinBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit BlankableSpinBox(QWidget* parent = nullptr);

    void SetMinimum(int tenths);
    int Minimum() const { return m_minimum; }

    // None when the box is blank (spaces only).
    std::optional<int> Tenths() const;
    void SetTenths(std::optional<int> tenths);

    // The text of a value: "1,5".
    static QString TextOf(int tenths);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The typed value, not yet held to the minimum; none when blank or not a number.
    static std::optional<int> Parse(const QString& text);
    // Writes the value back in its own form ("2" becomes "2,0", below the minimum the minimum).
    void Normalise();

    int m_minimum = 0;
};
