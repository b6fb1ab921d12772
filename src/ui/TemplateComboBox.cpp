/*
 * Shows the chosen template reference as the text of the box's one item. Instead of the usual
 * list, it drops down a hidden TemplatePicker tree, which reports each pick back to the box.
 */
#include "ui/TemplateComboBox.h"

#include "ui/TemplatePicker.h"

TemplateComboBox::TemplateComboBox(QWidget* parent)
    : QComboBox(parent), m_picker(new TemplatePicker(this)) {
    addItem(QString());
    // Folders are pickable so that choosing one clears the reference.
    m_picker->SetFoldersPickable(true);
    m_picker->hide();
    connect(m_picker, &TemplatePicker::Picked, this, &TemplateComboBox::PickerPicked);
}

void TemplateComboBox::Fill(const QString& templatesFolder) {
    m_picker->Fill(templatesFolder);
}

void TemplateComboBox::SetReference(const QString& reference) {
    m_reference = reference;
    setItemText(0, reference);
    setToolTip(reference);
}

void TemplateComboBox::showPopup() {
    m_picker->DropDown(QRect(mapToGlobal(QPoint(0, 0)), size()), m_reference);
}

void TemplateComboBox::hidePopup() {
    m_picker->hide();
}

void TemplateComboBox::PickerPicked(const QString& reference) {
    SetReference(reference);
    Q_EMIT ReferencePicked(reference);
}
