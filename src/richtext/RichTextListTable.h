#pragma once

#include "rtf/RtfDocumentLayout.h"

#include <QString>
#include <QTextListFormat>

#include <map>
#include <vector>

class RtfTokenList;
class RichTextFonts;

// The lists of an RTF document (\listtable and \listoverridetable): for each \ls number and
// level, the kind of numbering, its text before and after the number and its first number.
class RichTextListTable {
public:
    struct Level {
        QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
        QString prefix;
        QString suffix;
        int start = 1;
        int numberTab = 0; // twips
        int level = 0;
        QString bullet;     // the bullet's text, for bullet levels
        QString bulletFont; // the font of the number or bullet, when the file names one
        // The list format of the level, its first number and number distance as properties.
        QTextListFormat Format() const;
    };

    void Read(const RtfTokenList& tokens, RtfDocumentLayout::Span lists,
              RtfDocumentLayout::Span overrides, const RichTextFonts& fonts);
    // The level of an \ls number; nullptr when the document does not define it.
    const Level* LevelOf(int listOverride, int level) const;

    // The numbering type of the paragraph-format record (0 none, 1 bullets, 2 arabic numbers,
    // 3 lowercase letters, 4 uppercase letters, 5 lowercase roman, 6 uppercase roman).
    static int NumberingType(QTextListFormat::Style style);
    static QTextListFormat::Style StyleOfNumberingType(int type);
    // RTF \levelnfc of a list style and the reverse.
    static int LevelNfc(QTextListFormat::Style style);
    static QTextListFormat::Style StyleOfLevelNfc(int nfc);
    static bool IsBullet(QTextListFormat::Style style);

private:
    std::map<int, std::vector<Level>> m_listsById;
    std::map<int, int> m_overrides; // \ls -> \listid
};
