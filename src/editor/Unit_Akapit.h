#pragma once

#include "editor/ParagraphValues.h"

#include <QDialog>

#include <optional>

class BlankableSpinBox;
class MixedCheckBox;
class QLineEdit;
class QPushButton;

// The paragraph dialog "Akapit": the indents, the tab stops, the spacing, the line spacing and
// two page-flow options of the paragraphs of the editor's selection. A blank field (a greyed
// box) stands for paragraphs that differ, and OK leaves it as each paragraph has it. The
// dialog works on a values record only; the editor reads and writes the paragraphs.
class TForm_Akapit : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Akapit(QWidget* parent = nullptr);

    // Shows the values modally: the values on OK, none on "Anuluj".
    std::optional<ParagraphValues> Run(const ParagraphValues& values);

    // Fills the fields and puts the focus on "Pierwszy wiersz:".
    void Load(const ParagraphValues& values);
    // What the fields hold; "Tabulatory:" has no value when it is blank or unreadable.
    ParagraphValues Values() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void btnOKClick();
    bool TabsAreValid() const;

    BlankableSpinBox* AdvSpinEdit1; // "Pierwszy wiersz:"
    BlankableSpinBox* AdvSpinEdit2; // "Z lewej:"
    BlankableSpinBox* AdvSpinEdit3; // "Z prawej:"
    QLineEdit* edTabulatory;
    BlankableSpinBox* AdvSpinEdit4; // "Od góry:"
    BlankableSpinBox* AdvSpinEdit5; // "Od dołu:"
    BlankableSpinBox* AdvSpinEdit6; // "Interlinia:"
    MixedCheckBox* AdvOfficeCheckBox1;
    MixedCheckBox* AdvOfficeCheckBox2;
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
    ParagraphValues m_loaded;
};
