#pragma once

#include <QComboBox>

class TemplatePicker;

// A drop-down box whose list is the tree of the templates folder: its text is the chosen
// template's reference ("Folder\Name.rtf"); a folder chosen gives the empty text (none).
class TemplateComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TemplateComboBox(QWidget* parent = nullptr);

    // Fills the tree afresh from the templates folder; the text stays and nothing is picked.
    void Fill(const QString& templatesFolder);
    const QString& Reference() const { return m_reference; }
    // Sets the text without a pick.
    void SetReference(const QString& reference);
    TemplatePicker* Picker() const { return m_picker; }

    // The tree drops down as wide as the box, with the node of the current text selected.
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void ReferencePicked(const QString& reference);

private:
    void PickerPicked(const QString& reference);

    TemplatePicker* m_picker;
    QString m_reference;
};
