#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces every dialog of the program is made of, so that they label, name and order their
// controls alike.
namespace DialogKit {

// A label for a field: the label's mnemonic moves to the field, and the field's accessible name
// is the label's text.
QLabel* LabelFor(const QString& text, QWidget* field, QWidget* parent);
// The grey unit after a number field ("cm", "mm").
QLabel* UnitLabel(const QString& text, QWidget* parent);

// A text box whose hint is shown while it is empty and is its accessible name.
QLineEdit* HintedEdit(const char* name, const QString& hint, QWidget* parent);

// A command button of the dialog's bottom row. It never becomes the default button by taking
// the focus: Enter belongs to the fields.
void SetUpButton(QPushButton* button, const char* name);
// OK and Anuluj at the bottom of a value dialog: named btnOK and btnAnuluj, with their captions
// as accessible names and the dialogs' button size, 97 x 25 px; neither is the default button.
void SetUpOkCancel(QPushButton* ok, QPushButton* cancel);

// Shows a value in a label that stands for it: what the label shows is what a screen reader
// reads (its accessible name); what the value is belongs in the accessible description.
void ShowValue(QLabel* label, const QString& text);

// The help button "Instrukcja": the question-mark icon only, named by its hint.
void SetUpHelpButton(QPushButton* button);

// The bottom row: the help button at the left, the other buttons at the right in the order
// given.
QHBoxLayout* ButtonRow(QPushButton* help, std::initializer_list<QPushButton*> buttons);

} // namespace DialogKit
