#pragma once

#include <QFrame>

class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;

// A panel with a caption bar above its content. The caption is drawn in the active-caption
// colours while the panel's content has the focus and in the inactive ones otherwise; a click
// on the panel's free area gives the focus to its content. The caption bar may carry buttons of
// commands at its right end.
class CaptionPanel : public QFrame {
    Q_OBJECT

public:
    CaptionPanel(const QString& caption, QWidget* content, QWidget* parent = nullptr);

    QString Caption() const;
    QWidget* Content() const { return m_content; }
    void SetActive(bool active);
    bool IsActive() const { return m_active; }

    // A flat icon button of the command at the caption bar's right end. It takes no focus, so
    // the content keeps it while the command runs.
    QToolButton* AddCaptionButton(QAction* action, const QString& objectName);
    void SetCaptionHeight(int height);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* m_header;
    QHBoxLayout* m_headerLayout;
    QLabel* m_caption;
    QWidget* m_content;
    bool m_active = true;
};
