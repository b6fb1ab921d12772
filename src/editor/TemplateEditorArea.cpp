#include "editor/TemplateEditorArea.h"

#include "editor/TemplateTextEdit.h"

#include <QVBoxLayout>

TemplateEditorArea::TemplateEditorArea(TemplateTextEdit& edit, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TemplateEditorArea"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_rulerSlot = new QWidget(this);
    m_rulerSlot->setObjectName(QStringLiteral("FrmParagraf"));
    m_rulerSlot->setAccessibleName(QStringLiteral("Linijka akapitu"));
    m_rulerSlot->setFixedHeight(0);
    column->addWidget(m_rulerSlot);
    column->addWidget(&edit, 1);
}
