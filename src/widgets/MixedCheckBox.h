#pragma once

#include <QCheckBox>

// A check box with a third, greyed state for values that differ: only the program sets it;
// a click goes between checked and unchecked (a greyed box becomes checked).
class MixedCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit MixedCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};
