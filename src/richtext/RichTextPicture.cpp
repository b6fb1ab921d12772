/*
 * Holds one RTF \pict group: Read walks its tokens once, taking the picture kind, sizes and scale
 * from control words and the bytes from hex text or binary tokens. Decoded turns PNG, JPEG or
 * device-independent bitmap bytes into a QImage, and Image falls back to a grey placeholder with a
 * frame. DisplaySize chooses the on-screen size from goal sizes, picture sizes or the decoded
 * image. ToRtf goes the other way, writing any image as a PNG picture group.
 */
#include "richtext/RichTextPicture.h"

#include "richtext/RichTextUnits.h"
#include "rtf/RtfHex.h"
#include "rtf/RtfTokenList.h"

#include <QBuffer>
#include <QPainter>

namespace {

// A device-independent bitmap as a BMP file, which Qt reads.
QByteArray BmpOfDib(const QByteArray& dib) {
    // Fewer than 40 bytes cannot hold an info header, so nothing is returned and decoding yields a
    // null image.
    if (dib.size() < 40)
        return {};
    QByteArray file("BM");
    const quint32 size = quint32(dib.size() + 14);
    // The 14-byte file header needs the offset of the pixel bits: header size, plus a palette of
    // four bytes per colour for 8 or fewer bits per pixel. The palette uses the colours-used count
    // or, when that is zero, 2^bits. Example: 8 bits with a count of zero give 14 + 40 + 1024 =
    // 1078.
    const auto headerSize = quint32(quint8(dib[0]) | quint8(dib[1]) << 8);
    const auto bitCount = quint16(quint8(dib[14]) | quint8(dib[15]) << 8);
    const auto used = quint32(quint8(dib[32]) | quint8(dib[33]) << 8);
    const quint32 palette = bitCount <= 8 ? (used ? used : (1u << bitCount)) * 4 : 0;
    const quint32 offset = 14 + headerSize + palette;
    // Writes the file size, the reserved zero field and the bits offset as little-endian 32-bit
    // values after "BM".
    for (quint32 value : {size, quint32(0), offset})
        for (int b = 0; b < 4; ++b)
            file.append(char((value >> (8 * b)) & 0xFF));
    return file + dib;
}

} // namespace

RichTextPicture RichTextPicture::Read(const RtfTokenList& tokens, std::size_t open,
                                      std::size_t close) {
    RichTextPicture picture;
    int depth = 0;
    int pending = -1;
    for (std::size_t i = open; i < close && i < tokens.size(); ++i) {
        const RtfToken& token = tokens[i];
        if (token.kind == RtfTokenKind::GroupOpen) {
            ++depth;
            // Nested groups are skipped whole, and depth is put back, so their text adds no bytes
            // and their words set nothing.
            if (depth > 1) // \*\blipuid and other groups inside
                i = tokens.MatchingClose(i, close), --depth;
            continue;
        }
        if (token.kind == RtfTokenKind::GroupClose) {
            --depth;
            continue;
        }
        if (token.kind == RtfTokenKind::Binary) {
            const QByteArrayView bytes = tokens.Bytes(token);
            picture.data.append(
                bytes.sliced(std::min<qsizetype>(bytes.size(), bytes.size() - token.param)));
            continue;
        }
        if (token.kind == RtfTokenKind::Text) {
            // Characters that are not hex digits, such as line breaks, are skipped. The half byte
            // in pending carries across text tokens, so a pair split between tokens still makes
            // one byte.
            for (const char c : tokens.Bytes(token)) {
                const int value = RtfHex::DigitValue(c);
                if (value < 0)
                    continue;
                if (pending < 0) {
                    pending = value;
                } else {
                    picture.data.append(char(pending << 4 | value));
                    pending = -1;
                }
            }
            continue;
        }
        if (token.kind != RtfTokenKind::ControlWord)
            continue;
        const QByteArrayView name = tokens.Name(token);
        const int param = token.param;
        if (name == "pngblip")
            picture.kind = Kind::Png;
        else if (name == "jpegblip")
            picture.kind = Kind::Jpeg;
        else if (name == "emfblip")
            picture.kind = Kind::Emf;
        else if (name == "wmetafile")
            picture.kind = Kind::Wmf;
        else if (name == "dibitmap")
            picture.kind = Kind::Dib;
        else if (name == "wbitmap")
            picture.kind = Kind::Bitmap;
        else if (name == "macpict")
            picture.kind = Kind::Mac;
        else if (name == "picw")
            picture.width = std::clamp(param, 0, 1 << 20);
        else if (name == "pich")
            picture.height = std::clamp(param, 0, 1 << 20);
        else if (name == "picwgoal")
            picture.goalWidth = std::clamp(param, 0, 1 << 20);
        else if (name == "pichgoal")
            picture.goalHeight = std::clamp(param, 0, 1 << 20);
        else if (name == "picscalex")
            picture.scaleX = std::clamp(param, 1, 1000);
        else if (name == "picscaley")
            picture.scaleY = std::clamp(param, 1, 1000);
    }
    return picture;
}

bool RichTextPicture::IsDecodable() const {
    // Decodes the whole picture on every call.
    return !Decoded().isNull();
}

QImage RichTextPicture::Decoded() const {
    QImage image;
    switch (kind) {
    case Kind::Png:
        image.loadFromData(data, "PNG");
        break;
    case Kind::Jpeg:
        image.loadFromData(data, "JPEG");
        break;
    case Kind::Dib:
        image.loadFromData(BmpOfDib(data), "BMP");
        break;
    default:
        break;
    }
    return image;
}

QImage RichTextPicture::Image() const {
    const QImage image = Decoded();
    if (!image.isNull())
        return image;
    // A placeholder of the picture's size: a light grey box with a frame.
    // Drawn scaled to the picture's size, so a small image will do (and a file full of large
    // undecodable pictures costs little memory).
    const QSizeF size = DisplaySize();
    // The placeholder's longer side is at most 256 pixels, and each side is at least 1. Example:
    // 1000×500 gives scale 0.256 and a 256×128 image.
    const double scale = std::min(1.0, 256.0 / std::max(size.width(), size.height()));
    const int w = std::clamp(int(size.width() * scale), 1, 256);
    const int h = std::clamp(int(size.height() * scale), 1, 256);
    QImage placeholder(w, h, QImage::Format_RGB32);
    placeholder.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&placeholder);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.drawLine(0, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, 0);
    return placeholder;
}

QSizeF RichTextPicture::DisplaySize() const {
    double w = 0;
    double h = 0;
    // Goal sizes win only when both are positive.
    if (goalWidth > 0 && goalHeight > 0) {
        w = RichTextUnits::TwipsToPixels(goalWidth);
        h = RichTextUnits::TwipsToPixels(goalHeight);
    } else if (kind == Kind::Emf || kind == Kind::Wmf) {
        // Hundredths of a millimetre.
        w = width / 100.0 / 25.4 * RichTextUnits::kDocumentDpi;
        h = height / 100.0 / 25.4 * RichTextUnits::kDocumentDpi;
    } else {
        w = width;
        h = height;
    }
    // Without a usable size, the bytes are decoded with Qt guessing the format; if that fails too,
    // 96×96 is used.
    if (w <= 0 || h <= 0) {
        QImage image;
        image.loadFromData(data);
        w = image.isNull() ? 96 : image.width();
        h = image.isNull() ? 96 : image.height();
    }
    // Scales are percentages, and each side is capped at 4000 pixels.
    return QSizeF(std::min(w * scaleX / 100.0, 4000.0), std::min(h * scaleY / 100.0, 4000.0));
}

QByteArray RichTextPicture::ToRtf(const QImage& image, QSizeF size) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // picw and pich are the image's pixel size, while the goal sizes give the display size in
    // twips.
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                     QByteArray::number(image.height()) + "\\picwgoal" +
                     QByteArray::number(RichTextUnits::PixelsToWholeTwips(size.width())) +
                     "\\pichgoal" +
                     QByteArray::number(RichTextUnits::PixelsToWholeTwips(size.height())) + "\r\n";
    const QByteArray hex = png.toHex();
    // The hex text is broken into lines of 128 digits, that is 64 bytes, each followed by CRLF.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out.append(hex.mid(i, 128));
        out.append("\r\n");
    }
    out.append('}');
    return out;
}
