/*
 * Connects the editor and the ruler in both directions. Format changes and the editor's zoom flow
 * to the ruler, and ruler drags and tab clicks flow back as formatting of the selection. Every
 * write goes through ChangeSelection, which wraps the change in one edit block, reads the caret
 * paragraph back into the ruler and refreshes the command states.
 */
#include "editor/TemplateRulerLink.h"

#include "editor/TemplateEditing.h"
#include "editor/TemplateTextEdit.h"
#include "editor/Unit_FrmParagraf.h"
#include "richtext/RichTextParagraphFormat.h"

#include <QTextCursor>

TemplateRulerLink::TemplateRulerLink(TemplateEditing& editing, TFrmParagraf& ruler, QObject* parent)
    : QObject(parent), m_editing(editing), m_edit(editing.TextEdit()), m_ruler(ruler) {
    connect(&m_editing, &TemplateEditing::ParagraphFormatChanged, this, &TemplateRulerLink::Follow);
    connect(&m_edit, &TemplateTextEdit::ZoomChanged, &m_ruler, &TFrmParagraf::SetZoom);
    connect(&m_ruler, &TFrmParagraf::ParagraphDragged, this, &TemplateRulerLink::WriteParagraph);
    connect(&m_ruler, &TFrmParagraf::TabsClicked, this, &TemplateRulerLink::WriteTabs);
    m_ruler.SetZoom(m_edit.Zoom());
    // Shows the current state at once, without waiting for the first ParagraphFormatChanged.
    Follow();
}

void TemplateRulerLink::Follow() {
    if (!m_editing.IsTemplateOpen()) {
        m_ruler.setEnabled(false);
        m_ruler.HideMarkers();
        return;
    }
    m_ruler.setEnabled(true);
    m_ruler.ShowParagraph(RichTextParagraphFormat::ReadAttributes(m_edit.textCursor()));
}

void TemplateRulerLink::WriteParagraph(int firstIndent, int leftOffset, int rightIndent,
                                       const QList<int>& tabs) {
    ChangeSelection([&](const QTextCursor& selection) {
        RichTextParagraphFormat::SetIndents(selection, firstIndent, leftOffset, rightIndent);
        RichTextParagraphFormat::SetTabs(selection, tabs);
    });
}

void TemplateRulerLink::WriteTabs(const QList<int>& tabs) {
    ChangeSelection(
        [&](const QTextCursor& selection) { RichTextParagraphFormat::SetTabs(selection, tabs); });
}

// One edit block around the whole change, so that one undo takes it back.
template <typename Change>
void TemplateRulerLink::ChangeSelection(Change&& change) {
    // Ruler input is dropped while no template is open; Follow keeps the ruler disabled then.
    if (!m_editing.IsTemplateOpen())
        return;
    const QTextCursor selection = m_edit.textCursor();
    QTextCursor step(selection);
    step.beginEditBlock();
    change(selection);
    step.endEditBlock();
    // Runs only after the block is closed, so the ruler shows the paragraph as it was written.
    Follow();
    m_editing.RefreshCommandStates();
}
