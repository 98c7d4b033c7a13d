#include "render/SvgDrawing.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/PaperPlacement.h"
#include "fretboard/ScreenPlacement.h"
#include "render/FretboardRenderer.h"

#include <QBuffer>
#include <QPainter>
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
    return svg;
}

} // namespace

QByteArray fretboardSvg(FretboardRenderer& renderer, const FretboardDoc& doc, SvgForm form, const SvgView& view)
{
    const InstrumentDef* instrument = doc.currentInstrument();
    if (!instrument)
        return {};
    if (form == SvgForm::Screen) {
        const ScreenPlacement placement =
            ScreenPlacement::forClient(view.clientWidth, view.clientHeight, instrument->stringCount, view.zoom);
        return generate(QSize(placement.width, placement.bandHeight + placement.height), ScreenDpi,
                        [&](QPainter& painter) { return renderer.paintDrawing(painter, placement, view.zoom); });
    }
    const PaperPlacement page =
        PaperPlacement::forPage(view.clientWidth, instrument->stringCount, A4WidthAt300Dpi, PaperDpi, PaperDpi);
    // Half an inch below the board, as at its sides.
    const QSize size(A4WidthAt300Dpi, page.board.bottom + PaperDpi / 2);
    return generate(size, PaperDpi, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        return renderer.paintPaper(painter, view.clientWidth);
    });
}
