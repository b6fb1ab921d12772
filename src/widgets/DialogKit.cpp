/*
 * Free helpers that build or set up labels, line edits and push buttons, so every dialog gives
 * them the same object names, accessible names, sizes and default-button behaviour. They keep no
 * state. Widgets they create are owned by the parent passed in, and the ButtonRow layout is
 * returned without an owner.
 */
#include "widgets/DialogKit.h"

#include "widgets/AppIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel* DialogKit::LabelFor(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The buddy receives the focus when the label's mnemonic is used; the accessible name is the
    // text exactly as given.
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

QLineEdit* DialogKit::HintedEdit(const char* name, const QString& hint, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(hint);
    edit->setAccessibleName(hint);
    return edit;
}

QLabel* DialogKit::UnitLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    // Only WindowText changes, so only the label's text turns grey.
    palette.setColor(QPalette::WindowText, Qt::gray);
    label->setPalette(palette);
    return label;
}

void DialogKit::SetUpButton(QPushButton* button, const char* name) {
    button->setObjectName(QString::fromLatin1(name));
    // Both are needed: setDefault drops any default status, and setAutoDefault stops the button
    // from becoming the default when it takes the focus.
    button->setDefault(false);
    button->setAutoDefault(false);
}

void DialogKit::SetUpOkCancel(QPushButton* ok, QPushButton* cancel) {
    SetUpButton(ok, "btnOK");
    SetUpButton(cancel, "btnAnuluj");
    for (QPushButton* button : {ok, cancel}) {
        // The caption is read now, so a later setText leaves the accessible name unchanged.
        button->setAccessibleName(button->text());
        // A fixed size, so the buttons neither stretch with the layout nor grow with their
        // captions.
        button->setFixedSize(97, 25);
    }
}

void DialogKit::ShowValue(QLabel* label, const QString& text) {
    label->setText(text);
    // Set on every call, so a screen reader reads the current value.
    label->setAccessibleName(text);
}

void DialogKit::SetUpHelpButton(QPushButton* button) {
    SetUpButton(button, "btnInstrukcja");
    button->setIcon(AppIcons::Icon(QStringLiteral("questions")));
    button->setToolTip(QStringLiteral("Instrukcja"));
    button->setAccessibleName(QStringLiteral("Instrukcja"));
}

QHBoxLayout* DialogKit::ButtonRow(QPushButton* help, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    // The stretch pushes the help button to the left edge and the other buttons to the right.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}
