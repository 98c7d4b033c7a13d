// Processor time of the board as an SVG drawing (the screen form the window
// saves and `render -o x.svg` writes, 1000 x 600 at zoom 1), against a floor
// made with QSvgGenerator directly in the same run: each image the drawing
// embeds drawn once, as many ellipses and texts as the drawing holds, on a
// document of the same size. The two are measured in turn; each figure is
// the median [min..max] of the rounds, and the ratio is taken round by round.
//
//   svg_bench [rounds]
#include "BenchTiming.h"
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "render/FretboardRenderer.h"
#include "render/SvgDrawing.h"
#include "support/NamedRecords.h"
#include "support/ScriptedPrompt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the floor draws: the drawing's embedded images, ellipses and texts.
struct Content {
    QSize size;
    std::vector<QImage> images;
    int ellipses = 0;
    std::vector<QString> texts;
};

Content readContent(const QByteArray& svg)
{
    Content content;
    content.size = QSvgRenderer(svg).defaultSize();
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == "image") {
            const QString href = xml.attributes().value("xlink:href").toString();
            const QByteArray base64 = href.mid(href.indexOf(',') + 1).toLatin1();
            content.images.push_back(QImage::fromData(QByteArray::fromBase64(base64), "PNG"));
        }
        content.ellipses += name == "ellipse" || name == "circle";
        if (name == "text")
            content.texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return content;
}

QByteArray floorSvg(const Content& content)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(content.size);
    generator.setViewBox(QRect(QPoint(0, 0), content.size));
    QPainter painter(&generator);
    int x = 0;
    for (const QImage& image : content.images) {
        painter.drawImage(QRect(x % content.size.width(), 0, image.width(), image.height()), image);
        x += image.width();
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::yellow);
    for (int i = 0; i < content.ellipses; ++i)
        painter.drawEllipse(QRect((i * 37) % content.size.width(), 100, 20, 20));
    for (std::size_t i = 0; i < content.texts.size(); ++i)
        painter.drawText(QPoint(int(i * 29) % content.size.width(), 150), content.texts[i]);
    painter.end();
    return svg;
}

int benchmark(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char pattern[] = "/tmp/koramund-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    FretboardApp app;
    ScriptedPrompt prompt;
    app.start(Folders::fromBase(folder), prompt);
    FretboardDoc doc(app);
    doc.setViewReady();
    doc.replaceData();
    FretboardRenderer renderer(doc, prompt, QGuiApplication::font());
    const SvgView view{1000, 600, 1.0};
    const QByteArray first = fretboardSvg(renderer, doc, SvgForm::Screen, view);
    const Content content = readContent(first);

    std::vector<double> drawing, floor, ratio;
    std::size_t drawingBytes = 0, floorBytes = 0;
    for (int i = 0; i < rounds; ++i) {
        double start = processCpuMs();
        drawingBytes = fretboardSvg(renderer, doc, SvgForm::Screen, view).size();
        drawing.push_back(processCpuMs() - start);
        start = processCpuMs();
        floorBytes = floorSvg(content).size();
        floor.push_back(processCpuMs() - start);
        ratio.push_back(drawing.back() / floor.back());
    }
    std::printf("SVG drawing, processor time in ms, median [min..max] of %d\n", rounds);
    std::printf("  (%zu images, %d ellipses, %zu texts)\n", content.images.size(), content.ellipses,
                content.texts.size());
    printSpread("QSvgGenerator directly (floor)", floor);
    printSpread("board drawing", drawing);
    printSpread("ratio", ratio);
    std::printf("  bytes: drawing %zu, floor %zu\n", drawingBytes, floorBytes);
    std::filesystem::remove_all(folder);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    return benchmark(argc, argv);
}
