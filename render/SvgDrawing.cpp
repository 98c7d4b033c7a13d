#include "render/SvgDrawing.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/PaperPlacement.h"
#include "fretboard/ScreenPlacement.h"
#include "render/FretboardRenderer.h"
#include "render/SvgImages.h"

#include <QBuffer>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <functional>

namespace {

// The screen form's pixels are CSS pixels, so a browser shows it at the
// size the view does.
constexpr int ScreenDpi = 96;
// The paper form is an A4 page's width at the printer resolution the
// page's pen and fonts are made for.
constexpr int PaperDpi = 300;
constexpr int A4WidthAt300Dpi = 2480;

QString matchedFamily(const QString& asked)
{
    QFont font;
    font.setFamilies({asked});
    font.setStyleHint(QFont::SansSerif);
    return QFontInfo(font).family();
}

// A family as a CSS string inside an XML attribute.
QString quotedFamily(QString family)
{
    family.replace('\\', "\\\\").replace('\'', "\\'");
    return ("'" + family + "'").toHtmlEscaped();
}

// The generator names the family a font asked for ("Arial", Qt's "Sans
// Serif"), which a viewer replaces by a face of its own choosing, while the
// painter laid the text out in the face the font database matched it to.
// Each family becomes that face, then the generic family for a viewer
// without it.
QByteArray withMatchedFamilies(const QByteArray& svg)
{
    static const QRegularExpression familyAttribute(R"re(font-family="([^"]*)")re");
    const QString text = QString::fromUtf8(svg);
    QHash<QString, QString> attributes;
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : familyAttribute.globalMatch(text)) {
        const QString asked = match.captured(1);
        auto attribute = attributes.find(asked);
        if (attribute == attributes.end())
            attribute = attributes.insert(
                asked, "font-family=\"" + quotedFamily(matchedFamily(asked)) + ", sans-serif\"");
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += *attribute;
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result.toUtf8();
}

QByteArray generate(const QSize& size, int dpi, const std::function<bool(QPainter&)>& paint)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dpi);
    generator.setTitle("Fretboard");
    generator.setDescription("Drawn by Koramund");
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    const bool painted = paint(painter);
    if (!painter.end() || !painted)
        return {};
    return withMatchedFamilies(svg);
}

} // namespace

QByteArray fretboardSvg(FretboardRenderer& renderer, const FretboardDoc& doc, SvgForm form, const SvgView& view)
{
    const InstrumentDef* instrument = doc.currentInstrument();
    if (!instrument)
        return {};
    if (form == SvgForm::Screen) {
        const ScreenPlacement placement =
            ScreenPlacement::forClient(view.clientWidth, view.clientHeight, instrument->stringCount, view.zoom,
                                       doc.neck().frets);
        SvgImages images;
        const QByteArray svg =
            generate(QSize(placement.width, placement.bandHeight + placement.height), ScreenDpi,
                     [&](QPainter& painter) { return renderer.paintDrawing(painter, placement, view.zoom, images); });
        return svg.isEmpty() ? svg : images.embed(svg);
    }
    const PaperPlacement page =
        PaperPlacement::forPage(view.clientWidth, instrument->stringCount, A4WidthAt300Dpi, PaperDpi, PaperDpi,
                                doc.neck().frets);
    // Half an inch below the board, as at its sides.
    const QSize size(A4WidthAt300Dpi, page.board.bottom + PaperDpi / 2);
    return generate(size, PaperDpi, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        return renderer.paintPaper(painter, view.clientWidth);
    });
}
