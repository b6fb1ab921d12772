#pragma once

#include "editor/NumberingValues.h"

#include <QDialog>

#include <optional>

class ColumnComboBox;
class QPushButton;
class QSpinBox;

// The numbering dialog "Numerowanie": the kind of numbering, the first number, the decoration
// around the number and the least distance between number and text, for the paragraphs of the
// editor's selection. The dialog works on a values record only; the editor reads the record of
// the caret's paragraph and writes the result to the selection.
class TForm_Numerowanie : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Numerowanie(QWidget* parent = nullptr);

    // Shows the values modally: the values on OK, none on "Anuluj".
    std::optional<NumberingValues> Run(const NumberingValues& values);

    // Fills the fields and puts the focus on "Rodzaj numerowania:".
    void Load(const NumberingValues& values);
    NumberingValues Values() const;

    // The 20 x 20 picture of a numbering kind 0..6.
    static QIcon KindPicture(int kind);

private:
    void BuildLayout();

    ColumnComboBox* ColumnComboBox1; // "Rodzaj numerowania:"
    QSpinBox* AdvSpinEdit1;          // "Numeruj od:"
    ColumnComboBox* ColumnComboBox2; // "Styl dekoracji:"
    QSpinBox* AdvSpinEdit2;          // "Minimalny odstęp numer-tekst:", mm
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
};
