#pragma once

#include <QWidget>

class TemplateTextEdit;

// The editor side of the template editor window: the place of the paragraph ruler
// (FrmParagraf, empty until the ruler comes) directly above the text area RE1.
class TemplateEditorArea : public QWidget {
    Q_OBJECT

public:
    TemplateEditorArea(TemplateTextEdit& edit, QWidget* parent = nullptr);

    QWidget* RulerSlot() const { return m_rulerSlot; }

private:
    QWidget* m_rulerSlot = nullptr;
};
