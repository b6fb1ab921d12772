#pragma once

#include <QFrame>

class QLabel;

// A panel with a caption bar above its content. The caption is drawn in the active-caption
// colours while the panel's content has the focus and in the inactive ones otherwise; a click
// on the panel's free area gives the focus to its content.
class CaptionPanel : public QFrame {
    Q_OBJECT

public:
    CaptionPanel(const QString& caption, QWidget* content, QWidget* parent = nullptr);

    QString Caption() const;
    QWidget* Content() const { return m_content; }
    void SetActive(bool active);
    bool IsActive() const { return m_active; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_caption;
    QWidget* m_content;
    bool m_active = true;
};
