#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTextFormat>

#include <cstddef>
#include <optional>

class QTextDocument;
class RtfTokenList;

namespace RichTextImportInternal {

class Groups;

// The pictures of the document, each distinct picture decoded and added to the document's
// resources once: letters of one template repeat its pictures.
class Pictures {
public:
    Pictures(QTextDocument& document, const RtfTokenList& tokens, const Groups& groups)
        : m_document(document), m_tokens(tokens), m_groups(groups) {}

    // The image format that shows the \pict group at pict, inside the group open..last that is
    // kept with it; nothing when the group holds no picture data.
    std::optional<QTextImageFormat> Format(std::size_t open, std::size_t last, std::size_t pict,
                                           const QTextCharFormat& base);

private:
    QTextDocument& m_document;
    const RtfTokenList& m_tokens;
    const Groups& m_groups;
    QHash<QByteArray, QString> m_names;
    int m_count = 0;
};

} // namespace RichTextImportInternal
