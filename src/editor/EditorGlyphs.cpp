/*
 * Draws the template editor's icons at run time with QPainter on transparent pixmaps: letters in a
 * given style, four alignment lines, colour swatches, and numbering previews whose item texts come
 * from NumberText. Each call paints a fresh pixmap and wraps it in a QIcon, and nothing is cached
 * between calls.
 */
#include "editor/EditorGlyphs.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QString Roman(int n) {
    // Index 0 is empty so that n indexes directly. Numbers outside 1..9 fall back to decimal
    // digits, so 10 gives "10".
    static const char* const romans[] = {"",  "i",  "ii",  "iii",  "iv",
                                         "v", "vi", "vii", "viii", "ix"};
    return n >= 1 && n <= 9 ? QString::fromLatin1(romans[n]) : QString::number(n);
}

} // namespace

QIcon EditorGlyphs::Letters(const QString& text, bool bold, bool italic, bool underline) {
    QPixmap pixmap = Blank(kSize, kSize);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QIcon EditorGlyphs::Alignment(Line line) {
    QPixmap pixmap = Blank(kSize, kSize);
    QPainter painter(&pixmap);
    painter.setPen(QColor(40, 40, 40));
    // Long and short lines alternate; only the left edge changes with the alignment.
    static const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int width = widths[i];
        int left = 1;
        // Centred: (16 - 9) / 2 = 3, so a short line runs from 3 to 11. Right: 16 - 1 - 9 = 6, so
        // it runs from 6 to 14 and keeps a one-pixel margin.
        if (line == Line::Center)
            left = (kSize - width) / 2;
        else if (line == Line::Right)
            left = kSize - 1 - width;
        // The lines lie at y 3, 6, 9 and 12.
        const int y = 3 + i * 3;
        painter.drawLine(left, y, left + width - 1, y);
    }
    return QIcon(pixmap);
}

QString EditorGlyphs::NumberText(int type, int n) {
    switch (type) {
    case 1:
        return QString(QChar(0x2022));
    case 2:
        return QString::number(n) + u'.';
    case 3:
        // The letter is counted from 'a', so n = 2 gives "b.".
        return QString(QChar(u'a' + n - 1)) + u'.';
    case 4:
        return QString(QChar(u'A' + n - 1)) + u'.';
    case 5:
        return Roman(n) + u'.';
    case 6:
        // The Roman text is upper-cased, so 3 gives "III."; decimal digits for n above 9 are
        // unchanged.
        return Roman(n).toUpper() + u'.';
    default:
        return {};
    }
}

QIcon EditorGlyphs::Numbering(int type) {
    // Larger than kSize, because the numbering drop-down shows these icons at 40 by 40.
    const int width = 40, height = 40;
    QPixmap pixmap = Blank(width, height);
    QPainter painter(&pixmap);
    // A white background rather than a transparent one, so the preview reads as a page.
    painter.fillRect(pixmap.rect(), Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    painter.setFont(font);
    for (int n = 1; n <= 3; ++n) {
        // Rows lie at y 4, 16 and 28 and are 10 pixels high. The number is right-aligned in a box
        // 15 wide, and a grey line at mid-height stands for the item's text.
        const int y = 4 + (n - 1) * 12;
        painter.setPen(Qt::black);
        painter.drawText(QRect(1, y, 15, 10), Qt::AlignRight | Qt::AlignVCenter,
                         NumberText(type, n));
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(19, y + 5, width - 3, y + 5);
    }
    return QIcon(pixmap);
}

QIcon EditorGlyphs::Swatch(const QColor& color, int size) {
    QPixmap pixmap = Blank(size, size);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), color);
    painter.setPen(QColor(128, 128, 128));
    // With a one-pixel pen, a rectangle of size - 1 lands on the pixmap's outer pixels, so the
    // frame is drawn on its edge.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}
