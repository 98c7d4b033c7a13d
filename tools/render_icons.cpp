// Renders each SVG icon at the sizes the window shows icons in (menus,
// small and large toolbar buttons, the About box, each also at twice the
// size for dense screens) as <name>-<size>.png in the output folder, when
// the program is built: the window then draws its icons without an SVG
// renderer.
//
//   koramund-render-icons OUTPUT_FOLDER SIZE,SIZE,... ICON.svg...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: koramund-render-icons OUTPUT_FOLDER SIZE,SIZE,... ICON.svg...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    output.mkpath(".");
    const QStringList sizes = QString::fromLocal8Bit(argv[2]).split(',');
    for (int i = 3; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            std::fprintf(stderr, "koramund-render-icons: cannot read %s\n", argv[i]);
            return 1;
        }
        for (const QString& size : sizes) {
            const int side = size.toInt();
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            painter.end();
            const QString name = QFileInfo(path).completeBaseName() + "-" + size + ".png";
            if (!image.save(output.filePath(name))) {
                std::fprintf(stderr, "koramund-render-icons: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
