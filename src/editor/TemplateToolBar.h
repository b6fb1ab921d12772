#pragma once

#include <QWidget>

class FontColorSelector;
class NumberingSelector;
class QComboBox;
class QHBoxLayout;
class QToolButton;
class TemplateEditing;

// The template editor's toolbar: a 25 px panel, white shading to light grey, with the editing
// commands' buttons, the font name and size boxes and the colour and numbering selectors, in
// groups parted by grey bars; help stands at the right end.
class TemplateToolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 25;
    static const QStringList& FontSizes();

    TemplateToolBar(TemplateEditing& editing, QWidget* parent = nullptr);

    QComboBox* FontNameBox() const { return m_fontName; }
    QComboBox* FontSizeBox() const { return m_fontSize; }
    FontColorSelector* ColorSelector() const { return m_color; }
    NumberingSelector* Numbering() const { return m_numbering; }
    // The names of the system's fonts, filled anew (each time the toolbar is shown).
    void FillFontNames();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* AddCommand(QHBoxLayout* row, const char* actionName, bool withCaption = false);
    void AddBar(QHBoxLayout* row);
    void CreateFontBoxes(QHBoxLayout* row);
    void CreateFieldButton(QHBoxLayout* row);
    void ConnectSelectors();
    void ShowFormatting(const QString& fontName, int pointSize);
    void EnableFontBoxes(bool templateOpen);
    void FocusText();

    TemplateEditing& m_editing;
    QComboBox* m_fontName = nullptr;
    QComboBox* m_fontSize = nullptr;
    FontColorSelector* m_color = nullptr;
    NumberingSelector* m_numbering = nullptr;
    QToolButton* m_fieldButton = nullptr;
};
