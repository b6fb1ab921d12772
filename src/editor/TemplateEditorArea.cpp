/*
 * Stacks the paragraph ruler above the given text area in one column with no margins or spacing;
 * the stretch factor of 1 gives the text area all the spare height.
 */
#include "editor/TemplateEditorArea.h"

#include "editor/TemplateTextEdit.h"
#include "editor/Unit_FrmParagraf.h"

#include <QVBoxLayout>

TemplateEditorArea::TemplateEditorArea(TemplateTextEdit& edit, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TemplateEditorArea"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_ruler = new TFrmParagraf(this);
    column->addWidget(m_ruler);
    column->addWidget(&edit, 1);
}
