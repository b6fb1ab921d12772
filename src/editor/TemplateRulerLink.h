#pragma once

#include <QList>
#include <QObject>

class TemplateEditing;
class TemplateTextEdit;
class TFrmParagraf;

// Keeps the paragraph ruler and the open template together: the ruler takes the editor's
// zoom, shows the caret paragraph's indents and tabs whenever they may have changed, and is
// disabled with its markers hidden while no template is open. What the user does on the ruler
// is written to every paragraph of the selection as one undo step.
class TemplateRulerLink : public QObject {
    Q_OBJECT

public:
    TemplateRulerLink(TemplateEditing& editing, TFrmParagraf& ruler, QObject* parent = nullptr);

    // The ruler shows the caret's paragraph, or nothing when no template is open.
    void Follow();

private:
    void WriteParagraph(int firstIndent, int leftOffset, int rightIndent, const QList<int>& tabs);
    void WriteTabs(const QList<int>& tabs);
    template <typename Change>
    void ChangeSelection(Change&& change);

    TemplateEditing& m_editing;
    TemplateTextEdit& m_edit;
    TFrmParagraf& m_ruler;
};
