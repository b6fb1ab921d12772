#pragma once

#include <QWidget>

class TemplateTextEdit;
class TFrmParagraf;

// The editor side of the template editor window: the paragraph ruler FrmParagraf directly
// above the text area RE1.
class TemplateEditorArea : public QWidget {
    Q_OBJECT

public:
    TemplateEditorArea(TemplateTextEdit& edit, QWidget* parent = nullptr);

    TFrmParagraf& Ruler() const { return *m_ruler; }

private:
    TFrmParagraf* m_ruler = nullptr;
};
