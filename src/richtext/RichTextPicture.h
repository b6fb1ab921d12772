#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

class RtfTokenList;

// One \pict group: its kind, its sizes and its data bytes (hex or \bin), decoded to an image
// when Qt can (PNG, JPEG, device-independent bitmaps); otherwise a placeholder of its size.
class RichTextPicture {
public:
    enum class Kind { Png, Jpeg, Emf, Wmf, Dib, Bitmap, Mac, Other };

    Kind kind = Kind::Other;
    QByteArray data;
    int width = 0;     // \picw: pixels, or for metafiles hundredths of a millimetre
    int height = 0;    // \pich
    int goalWidth = 0; // \picwgoal, twips
    int goalHeight = 0;
    int scaleX = 100; // \picscalex, percent
    int scaleY = 100;

    static RichTextPicture Read(const RtfTokenList& tokens, std::size_t open, std::size_t close);
    // The picture as Qt shows it: the decoded image, or a grey placeholder of its size.
    QImage Image() const;
    bool IsDecodable() const;
    // The shown size in document pixels.
    QSizeF DisplaySize() const;
    // A new \pict group of an image at a size in document pixels (PNG data).
    static QByteArray ToRtf(const QImage& image, QSizeF size);

private:
    QImage Decoded() const;
};
