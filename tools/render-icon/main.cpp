// kartolist-render-icon SVG SIZE PNG: renders the program's icon at one size for the desktop
// (the build makes every size the icon theme needs).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: kartolist-render-icon SVG SIZE PNG\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    bool sizeRead = false;
    const int size = QString::fromLatin1(argv[2]).toInt(&sizeRead);
    if (!sizeRead || size < 1 || size > 1024) {
        std::fputs("the size must be a number from 1 to 1024\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
