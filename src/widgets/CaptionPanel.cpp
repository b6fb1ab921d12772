#include "widgets/CaptionPanel.h"

#include <QLabel>
#include <QVBoxLayout>

CaptionPanel::CaptionPanel(const QString& caption, QWidget* content, QWidget* parent)
    : QFrame(parent), m_caption(new QLabel(caption, this)), m_content(content) {
    setFrameShape(QFrame::StyledPanel);
    m_caption->setObjectName(QStringLiteral("labelCaption"));
    m_caption->setContentsMargins(6, 3, 6, 3);
    m_caption->setAutoFillBackground(true);
    QFont font = m_caption->font();
    font.setBold(true);
    m_caption->setFont(font);
    content->setParent(this);
    content->setAccessibleName(caption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(content, 1);
    SetActive(false);
}

QString CaptionPanel::Caption() const {
    return m_caption->text();
}

void CaptionPanel::SetActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    // The title-bar colours of the system's windows: blue on white while active.
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::Window, active ? QColor(0, 84, 166) : QColor(191, 205, 219));
    palette.setColor(QPalette::WindowText, active ? QColor(Qt::white) : QColor(67, 78, 84));
    m_caption->setPalette(palette);
}

void CaptionPanel::mousePressEvent(QMouseEvent* event) {
    m_content->setFocus(Qt::MouseFocusReason);
    QFrame::mousePressEvent(event);
}
