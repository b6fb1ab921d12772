/*
 * Keeps a one-item combo box whose single entry's text stands for the chosen reference, while a
 * hidden TemplatePicker tree replaces the usual list. showPopup refreshes the picker's library and
 * drops the tree under the box. The picker's Picked signal first updates m_reference and the item
 * text, and only then does the box re-emit it. The picker's ClosedUp is forwarded as it is.
 * paintEvent draws the frame as usual and then the label, shortened in the middle.
 */
#include "widgets/TemplateComboBox.h"

#include "core/TemplateLibraryModel.h"
#include "services/Guarded.h"
#include "services/TemplateLibrary.h"
#include "widgets/TemplatePicker.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

TemplateComboBox::TemplateComboBox(QWidget* parent)
    : QComboBox(parent), m_picker(new TemplatePicker(this)) {
    // Folder picks are switched on, so picking a folder node clears the reference.
    m_picker->SetFolderPicks(true);
    m_picker->hide();
    // This item, at index 0, is the only one Show and DrawnText use; without it setItemText(0)
    // would have no item to change.
    addItem(QString());
    // Show runs before the emit, so a slot connected to Picked already reads the new Reference().
    connect(m_picker, &TemplatePicker::Picked, this, [this](const QString& reference) {
        Show(reference);
        Q_EMIT Picked(reference);
    });
    connect(m_picker, &TemplatePicker::ClosedUp, this, &TemplateComboBox::ClosedUp);
}

void TemplateComboBox::SetLibrary(TemplateLibraryModel* library) {
    m_picker->SetLibrary(library);
}

void TemplateComboBox::SelectReference(const QString& reference) {
    // A reference the tree has no item for, the empty one included, is shown as empty.
    Show(m_picker->ItemOfReference(reference) ? reference : QString());
}

void TemplateComboBox::Show(const QString& reference) {
    m_reference = reference;
    setItemText(0, TemplateLibrary::ShownReference(reference));
    setToolTip(itemText(0));
}

// The library is read again first, so the tree offers what the folder holds now; a folder that
// cannot be listed is said and the tree drops down empty.
void TemplateComboBox::showPopup() {
    if (TemplateLibraryModel* library = m_picker->Library())
        ShowingFailure([library] { library->Refresh(); });
    // The rectangle is in global coordinates. Its width is the larger of m_dropDownWidth and the
    // box's own width, so with the default 0 the tree is exactly as wide as the box.
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    m_picker->DropDown(
        QRect(box.topLeft(), QSize(std::max(m_dropDownWidth, width()), box.height())), m_reference,
        m_dropDownHeight);
}

void TemplateComboBox::hidePopup() {
    // Only the tree is hidden; its hideEvent emits ClosedUp.
    m_picker->hide();
}

QRect TemplateComboBox::TextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

QString TemplateComboBox::DrawnText() const {
    return fontMetrics().elidedText(itemText(0), Qt::ElideMiddle, TextRect().width());
}

void TemplateComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The frame and arrow are drawn first; the label is then drawn with currentText replaced by
    // the middle-elided text.
    option.currentText = DrawnText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
