/*
 * Turns a \pict group into a Qt image format, decoding each distinct picture once. Pictures are
 * keyed by their raw data bytes. The first sighting adds the decoded image as a document resource
 * under a new numbered name, and later identical pictures reuse that name. The returned format
 * also carries the bytes of the enclosing group so the export can write the group back unchanged.
 */
#include "richtext/RichTextImportPictures.h"

#include "richtext/RichTextImportGroups.h"
#include "richtext/RichTextPicture.h"
#include "richtext/RichTextProperty.h"
#include "rtf/RtfTokenList.h"

#include <QTextDocument>
#include <QUrl>

namespace RichTextImportInternal {

std::optional<QTextImageFormat> Pictures::Format(std::size_t open, std::size_t last,
                                                 std::size_t pict, const QTextCharFormat& base) {
    // The search for the \pict group's close is limited to the enclosing group, which ends at
    // last.
    const std::size_t pictClose = m_tokens.MatchingClose(pict, last + 1);
    RichTextPicture picture = RichTextPicture::Read(m_tokens, pict, pictClose);
    // Without data there is nothing to show, and the caller keeps the group as raw RTF instead.
    if (picture.data.isEmpty())
        return std::nullopt;
    // Inserts an empty name on first sight; the counter makes names unique, so the first picture
    // is numbered 1, the second 2.
    QString& name = m_names[picture.data];
    if (name.isEmpty()) {
        name = QStringLiteral("kl-pict:%1").arg(++m_count);
        m_document.addResource(QTextDocument::ImageResource, QUrl(name), picture.Image());
    }
    QTextImageFormat format;
    // Merging the surrounding character format keeps the picture inside a field's or a link's
    // formatting like text would be.
    format.merge(base);
    format.setObjectType(QTextFormat::ImageObject);
    format.setName(name);
    const QSizeF size = picture.DisplaySize();
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(RichTextProperty::PictureSize, size);
    format.setProperty(RichTextProperty::KeptRtf, m_groups.GroupBytes(open, last));
    return format;
}

} // namespace RichTextImportInternal
