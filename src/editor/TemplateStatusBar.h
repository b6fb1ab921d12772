#pragma once

#include <QWidget>

class QLabel;
class QToolButton;
class TemplateTextEdit;
class ZoomBox;

// The template editor's status bar HTMLStatusBar1: the caret's line and column and the
// selection's length, then the zoom controls at the right. The zoom applied is RE1's; the box
// shows what is typed until it loses the focus.
class TemplateStatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;
    static constexpr int kZoomStep = 10;

    TemplateStatusBar(TemplateTextEdit& edit, QWidget* parent = nullptr);

    ZoomBox* Zoom() const { return m_zoom; }
    // The three texts from RE1's selection.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Panel(const char* name, const QString& text, int width);
    void ebZoomChange(int percent);
    void ShowAppliedZoom();
    void StepZoom(int delta);
    void EnableZoomButtons(int applied);

    TemplateTextEdit& m_edit;
    QLabel* m_line = nullptr;
    QLabel* m_column = nullptr;
    QLabel* m_selection = nullptr;
    ZoomBox* m_zoom = nullptr;
    QToolButton* m_zoomMinus = nullptr;
    QToolButton* m_zoomPlus = nullptr;
    bool m_applyingBox = false;
};
