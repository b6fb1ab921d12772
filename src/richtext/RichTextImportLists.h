#pragma once

#include "richtext/RichTextImportState.h"
#include "richtext/RichTextImportWords.h"
#include "richtext/RichTextListTable.h"

#include <QHash>
#include <QString>

#include <cstddef>

class QTextCursor;
class QTextList;
class RichTextFonts;

namespace RichTextImportInternal {

// The document's lists: the paragraphs of a list table's list (\ls) or of legacy numbering
// (\pn groups) put into Qt's lists as they are written.
class Lists {
public:
    explicit Lists(const RichTextListTable& table) : m_table(table) {}

    // The numbering a \pn group states: its kind, first number, font and the texts before and
    // after its number (a bullet's text for bullets).
    static RichTextListTable::Level ReadPn(const RtfTokenList& tokens, std::size_t open,
                                           std::size_t last, const RichTextFonts& fonts);

    // Puts the cursor's block, which holds the paragraph, into the list the paragraph names.
    void Add(QTextCursor& cursor, const Paragraph& paragraph);
    // A paragraph of the body without legacy numbering ends a run of numbered ones.
    void EndPnRun() { m_lastPnKey.clear(); }

private:
    // textTarget: where the group's text goes, 1 before the number, 2 after it.
    static void ApplyPnWord(Cw word, const RtfToken& token, RichTextListTable::Level& level,
                            int& textTarget, const RichTextFonts& fonts);

    const RichTextListTable& m_table;
    QHash<QString, QTextList*> m_textLists;
    QString m_lastPnKey;
    int m_pnRun = 0;
};

} // namespace RichTextImportInternal
