#include "render/FretboardRenderer.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/PaperPlacement.h"
#include "fretboard/ViewZoom.h"
#include "render/BoardPainter.h"
#include "render/InfoBandPainter.h"
#include "render/NotePainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// Left-handed: the board's rows written back mirrored left to right. The
// rows are logical; the image may hold several device pixels per row.
void mirrorRows(QImage& image, int top, int bottom)
{
    const double ratio = image.devicePixelRatio();
    for (int y = qRound(top * ratio); y < qRound(bottom * ratio); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::reverse(row, row + image.width());
    }
}

// The paper's fixed pixel sizes are those of a 300-dpi page.
constexpr double PaperDpi = 300.0;

} // namespace

FretboardRenderer::FretboardRenderer(FretboardDoc& doc, Prompt& prompt, const QFont& tooltipFont)
    : doc_(doc), jpeg_(prompt), images_(jpeg_, doc.app().folders.imagesFolder), fonts_(tooltipFont),
      zoomedFonts_(fonts_)
{
}

bool FretboardRenderer::canDraw() const
{
    // The key too: every marker and line is worked out from it.
    return doc_.currentInstrument() && doc_.currentTuning() && doc_.currentKey() && doc_.currentScale()
        && doc_.currentChord() && doc_.currentInstrument()->stringCount > 0;
}

void FretboardRenderer::loadWoodIfChanged()
{
    const int type = doc_.display().wood;
    if (type == 0 || type == loadedWood_)
        return;
    if (busy_)
        busy_(true);
    images_.loadWood(type);
    if (busy_)
        busy_(false);
    loadedWood_ = type;
}

void FretboardRenderer::loadImages()
{
    if (!images_.fixedLoaded()) {
        if (busy_)
            busy_(true);
        images_.loadFixed();
        if (busy_)
            busy_(false);
    }
    loadWoodIfChanged();
}

const BoardFonts& FretboardRenderer::fontsAt(double zoom)
{
    if (zoom == 1.0)
        return fonts_;
    if (zoom != fontsZoom_) {
        zoomedFonts_ = fonts_.zoomed(zoom);
        fontsZoom_ = zoom;
    }
    return zoomedFonts_;
}

ScreenFrame FretboardRenderer::paintScreen(int clientWidth, int clientHeight, double devicePixelRatio, double zoom)
{
    ScreenFrame frame;
    frame.background = toQColor(screenStyle(doc_).background);
    if (!canDraw())
        return frame;

    frame.placement =
        ScreenPlacement::forClient(clientWidth, clientHeight, doc_.currentInstrument()->stringCount, zoom);
    const int w = frame.placement.width;
    const int h = frame.placement.height + frame.placement.bandHeight;
    // The picture saved and copied has the board's own pixels; the screen's
    // may hold more of them to a pixel.
    QImage captured(w, h, QImage::Format_RGB32);
    if (devicePixelRatio != 1.0) {
        frame.picture = QImage(qCeil(w * devicePixelRatio), qCeil(h * devicePixelRatio), QImage::Format_RGB32);
        frame.picture.setDevicePixelRatio(devicePixelRatio);
    } else {
        frame.picture = captured;
    }
    if (frame.picture.isNull() || captured.isNull())
        return frame;

    loadImages();
    frame.layout = paintPicture(frame.picture, frame.placement, zoom, frame.background, &frame.regions);
    if (devicePixelRatio != 1.0)
        paintPicture(captured, frame.placement, zoom, frame.background, nullptr);
    else
        captured = frame.picture;
    frame.captured = CapturedImage(captured);
    frame.painted = true;
    return frame;
}

BoardLayout FretboardRenderer::paintPicture(QImage& picture, const ScreenPlacement& placement, double zoom,
                                            const QColor& background, NoteRegionList* regions)
{
    QPainter painter(&picture);
    return paintLayers(painter, &picture, placement, zoom, background, regions);
}

bool FretboardRenderer::paintDrawing(QPainter& painter, const ScreenPlacement& placement, double zoom)
{
    if (!canDraw())
        return false;
    loadImages();
    const QColor background = toQColor(screenStyle(doc_).background);
    painter.save();
    painter.fillRect(0, 0, placement.width, placement.bandHeight + placement.height, background);
    paintLayers(painter, nullptr, placement, zoom, background, nullptr);
    painter.restore();
    return true;
}

BoardLayout FretboardRenderer::paintLayers(QPainter& painter, QImage* raster, const ScreenPlacement& placement,
                                           double zoom, const QColor& background, NoteRegionList* regions)
{
    const int band = placement.bandHeight;
    const int w = placement.width;
    const int h = placement.height;
    const BoardFonts& fonts = fontsAt(zoom);
    // The board image lies below the band's rows of the picture.
    PaintSurface surface{painter, screenStyle(doc_)};
    surface.zoom = zoom;
    surface.drawing = raster == nullptr;
    const bool mirrored = surface.style.display.leftHanded != 0;
    const QTransform base = painter.transform();
    // A picture has its board's rows turned round after they are drawn; a
    // drawing has no pixels, its board is drawn through a mirror.
    painter.setTransform((mirrored && !raster ? QTransform(-1, 0, 0, 1, w, band) : QTransform::fromTranslate(0, band))
                         * base);
    painter.setFont(fonts.small());
    BoardLayout layout = drawBoard(surface, {0, 0, w, h}, doc_, images_).layout;
    if (mirrored) {
        if (raster) {
            painter.end();
            mirrorRows(*raster, band, band + h);
            painter.begin(raster);
        }
        layout.mirror(0, w);
        painter.setTransform(QTransform::fromTranslate(0, band) * base);
    }
    layout.boardOrigin = placement.boardOrigin;
    drawNotes(surface, doc_, layout, fonts, regions);

    painter.setTransform(base);
    painter.fillRect(0, 0, w, band, background);
    drawInfoBand(surface, {0, 0, w - zoomed(5, zoom), band}, doc_, fonts);
    return layout;
}

bool FretboardRenderer::paintPaper(QPainter& painter, int clientWidth)
{
    if (!canDraw() || !painter.device())
        return false;
    QPaintDevice& device = *painter.device();
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();

    painter.save();
    painter.setFont(fonts_.paperBoard(dpiY));

    const PaperPlacement page =
        PaperPlacement::forPage(clientWidth, doc_.currentInstrument()->stringCount, device.width(), dpiX, dpiY);
    PaintSurface surface{painter, paperStyle(doc_), true, page.ptX, page.ptY, dpiY / PaperDpi};
    const bool mirrored = surface.style.display.leftHanded != 0;
    if (mirrored)
        painter.setTransform(QTransform(-1, 0, 0, 1, page.board.left + page.board.right, 0));
    BoardGeometry g = drawBoard(surface, page.board, doc_, images_);
    if (mirrored) {
        painter.resetTransform();
        g.layout.mirror(page.board.left, page.board.right);
    }
    drawNotes(surface, doc_, g.layout, fonts_, nullptr);
    drawInfoBand(surface, page.infoBand, doc_, fonts_);

    painter.restore();
    return true;
}
