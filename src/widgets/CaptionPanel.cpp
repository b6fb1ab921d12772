/*
 * Shows a frame with a caption bar above one content widget, which the panel adopts as its child.
 * The caption label and any command buttons share the bar's horizontal layout, with the label
 * stretching so the buttons sit at the right. The active state changes only through SetActive,
 * which recolours the bar's palette.
 */
#include "widgets/CaptionPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CaptionPanel::CaptionPanel(const QString& caption, QWidget* content, QWidget* parent)
    : QFrame(parent), m_header(new QWidget(this)), m_headerLayout(new QHBoxLayout(m_header)),
      m_caption(new QLabel(caption, m_header)), m_content(content) {
    setFrameShape(QFrame::StyledPanel);
    m_header->setObjectName(QStringLiteral("panelCaption"));
    m_header->setAutoFillBackground(true);
    m_caption->setObjectName(QStringLiteral("labelCaption"));
    m_caption->setContentsMargins(6, 3, 6, 3);
    QFont font = m_caption->font();
    font.setBold(true);
    m_caption->setFont(font);
    m_headerLayout->setContentsMargins(0, 0, 2, 0);
    m_headerLayout->setSpacing(0);
    m_headerLayout->addWidget(m_caption, 1);
    // Reparenting makes the panel own the content, which is then deleted with the panel.
    content->setParent(this);
    content->setAccessibleName(caption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(content, 1);
    // m_active starts true, so this call gets past the early return and applies the inactive
    // colours.
    SetActive(false);
}

QString CaptionPanel::Caption() const {
    return m_caption->text();
}

void CaptionPanel::SetActive(bool active) {
    // Setting the same state again returns early and leaves the palette untouched.
    if (m_active == active)
        return;
    m_active = active;
    // The title-bar colours of the system's windows: blue on white while active. The label and
    // the buttons take them from the caption bar.
    QPalette palette = m_header->palette();
    palette.setColor(QPalette::Window, active ? QColor(0, 84, 166) : QColor(191, 205, 219));
    palette.setColor(QPalette::WindowText, active ? QColor(Qt::white) : QColor(67, 78, 84));
    m_header->setPalette(palette);
}

QToolButton* CaptionPanel::AddCaptionButton(QAction* action, const QString& objectName) {
    auto* button = new QToolButton(m_header);
    button->setObjectName(objectName);
    // The button takes its icon, text, enabled state and trigger from the action.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Buttons added later go to the right of the earlier ones.
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAccessibleName(action->text());
    m_headerLayout->addWidget(button);
    return button;
}

void CaptionPanel::SetCaptionHeight(int height) {
    m_header->setFixedHeight(height);
}

void CaptionPanel::mousePressEvent(QMouseEvent* event) {
    // Only presses that no child handles reach this handler, and each one moves the focus to the
    // content.
    m_content->setFocus(Qt::MouseFocusReason);
    QFrame::mousePressEvent(event);
}
