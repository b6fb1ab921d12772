#pragma once

#include <QComboBox>

class TemplateLibraryModel;
class TemplatePicker;

// A box that shows one template reference (folders joined by " » ") and drops down the tree of
// the templates folder instead of a list. Any node can be picked: a folder gives the empty
// reference. Only a pick by the user is reported; selecting a reference from the program is
// silent.
class TemplateComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TemplateComboBox(QWidget* parent = nullptr);

    void SetLibrary(TemplateLibraryModel* library);
    // Selects the node of the reference; the box shows it, or nothing when no node has it.
    void SelectReference(const QString& reference);
    // Shows the reference as it is, whether the library has it or not, silently.
    void SetReference(const QString& reference) { Show(reference); }
    // The reference the box shows (empty when it shows nothing or a folder).
    const QString& Reference() const { return m_reference; }

    int DropDownWidth() const { return m_dropDownWidth; }
    void SetDropDownWidth(int width) { m_dropDownWidth = width; }
    void SetDropDownHeight(int height) { m_dropDownHeight = height; }
    TemplatePicker* Picker() const { return m_picker; }

    void showPopup() override;
    void hidePopup() override;

    // The text as the box draws it: shortened in the middle with "…" when the whole does not
    // fit, so that the folder's start and the file's name stay readable.
    QString DrawnText() const;

Q_SIGNALS:
    // A node was picked; the box already shows it.
    void Picked(const QString& reference);
    // The tree closed, picked or cancelled.
    void ClosedUp();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(const QString& reference);
    QRect TextRect() const;

    TemplatePicker* m_picker;
    QString m_reference;
    int m_dropDownWidth = 0;
    int m_dropDownHeight = 300;
};
