/*
 * Paints the document's fretboard as a window picture, as a drawing through a given painter, or on
 * paper. A window picture is built in layers: the board with its fret numbers, the markers, then
 * the information band; board and band are kept under keys and reused while these match. Drawings
 * and paper go straight to the painter. A left-handed board is mirrored before markers and texts
 * are drawn, and its layout is mirrored to match, so that the writing stays readable.
 */
#include "render/FretboardRenderer.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/InfoBandText.h"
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
    // Scales logical rows to device rows: at ratio 1.5, rows 20 to 120 become 30 to 180. The cast
    // needs a 32-bit image.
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

void FretboardRenderer::decodeImagesAhead()
{
    // Passing the wood now in use lets loadWoodIfChanged take it later without reading a file.
    images_.decodeAhead(doc_.display().wood);
}

// The paint methods ask this first, because they then use currentInstrument() without a null
// check.
bool FretboardRenderer::canDraw() const
{
    // The key too: every marker and line is worked out from it. A missing
    // scale or chord leaves the board without markers, not blank.
    return doc_.currentInstrument() && doc_.currentTuning() && doc_.currentKey()
        && doc_.currentInstrument()->stringCount > 0;
}

void FretboardRenderer::loadWoodIfChanged()
{
    const int type = doc_.display().wood;
    // With wood switched off loadedWood_ stays as it is, so switching the same wood on again reads
    // nothing.
    if (type == 0 || type == loadedWood_)
        return;
    // busy_ may be unset, and wood already decoded needs no wait cursor.
    const bool wait = busy_ && !images_.holdsWood(type);
    if (wait)
        busy_(true);
    images_.loadWood(type);
    if (wait)
        busy_(false);
    // Noted even when the image could not be read, so that a missing wood is not tried again at
    // each paint.
    loadedWood_ = type;
}

void FretboardRenderer::loadImages()
{
    if (!images_.fixedLoaded()) {
        // Images decoded ahead that are there within a frame need no wait cursor.
        const bool wait = busy_ && !images_.decodedWithin(std::chrono::milliseconds(16));
        if (wait)
            busy_(true);
        images_.loadFixed();
        if (wait)
            busy_(false);
    }
    // Comes after loadFixed, since holdsWood answers false until the fixed images are taken.
    loadWoodIfChanged();
}

const BoardFonts& FretboardRenderer::fontsAt(double zoom)
{
    if (zoom == 1.0)
        return fonts_;
    // One zoomed set is kept at a time. A reference returned earlier sees its fonts change when
    // another zoom is asked for.
    if (zoom != fontsZoom_) {
        zoomedFonts_ = fonts_.zoomed(zoom);
        fontsZoom_ = zoom;
    }
    return zoomedFonts_;
}

// When nothing can be drawn, the frame still carries the background colour, and painted is set
// only once there is a picture.
ScreenFrame FretboardRenderer::paintScreen(int clientWidth, int clientHeight, double devicePixelRatio, double zoom)
{
    ScreenFrame frame;
    frame.background = toQColor(screenStyle(doc_).background);
    if (!canDraw())
        return frame;

    frame.placement =
        ScreenPlacement::forClient(clientWidth, clientHeight, doc_.currentInstrument()->stringCount, zoom,
                                   doc_.neck().frets);
    loadImages();
    // The picture saved and copied is the one shown, as sharp as the screen.
    BoardLayout layout;
    frame.picture = paintPicture(frame.placement, devicePixelRatio, zoom, &frame.regions, layout);
    if (frame.picture.isNull()) {
        frame.regions.clear();
        return frame;
    }
    frame.layout = layout;
    // Shares the pixels of frame.picture instead of copying them.
    frame.captured = CapturedImage(frame.picture);
    frame.painted = true;
    return frame;
}

FretboardRenderer::DrawnBoard FretboardRenderer::drawBoardPicture(const BoardKey& key, const BoardFonts& fonts)
{
    const int w = key.boardSize.width();
    const int h = key.boardSize.height();
    const int band = key.bandHeight;
    DrawnBoard drawn;
    drawn.key = key;
    // Rounded up so that a fraction of a pixel is still covered: 801 logical pixels at ratio 1.25
    // make 1001.25, hence 1002.
    drawn.picture = QImage(qCeil(w * key.devicePixelRatio), qCeil((h + band) * key.devicePixelRatio),
                           QImage::Format_RGB32);
    // QImage is null when its size is empty or its memory cannot be had; paintPicture passes that
    // on.
    if (drawn.picture.isNull())
        return drawn;
    drawn.picture.setDevicePixelRatio(key.devicePixelRatio);
    // The board image lies below the band's rows of the picture.
    QPainter painter(&drawn.picture);
    PaintSurface surface{painter, key.style};
    surface.zoom = key.zoom;
    surface.partialSurround = windowPaint_;
    painter.translate(0, band);
    painter.setFont(fonts.small());
    drawn.layout = drawBoard(surface, {0, 0, w, h}, doc_, images_).layout;
    // The painter must let go of the picture before mirrorRows changes its rows directly.
    painter.end();
    // A picture has its board's rows turned round after they are drawn.
    if (key.style.display.leftHanded) {
        mirrorRows(drawn.picture, band, band + h);
        // The markers and fret numbers are placed from the layout, so it has to follow the turned
        // pixels.
        drawn.layout.mirror(0, w);
    }
    // The numbers go where the markers never do, above the board, so they
    // are drawn with it and kept.
    painter.begin(&drawn.picture);
    // begin() resets the painter, so the shift below the band is set again. The surface still
    // refers to this same painter.
    painter.translate(0, band);
    drawScreenFretNumbers(surface, doc_, drawn.layout, fonts);
    return drawn;
}

QImage FretboardRenderer::paintPicture(const ScreenPlacement& placement, double devicePixelRatio, double zoom,
                                       NoteRegionList* regions, BoardLayout& layout)
{
    const BoardFonts& fonts = fontsAt(zoom);
    // Holds what the kept board depends on. Anything new that changes the board's look must join
    // the key, or an outdated board would be shown. loadedWood_ is right here only because
    // loadImages has already run.
    const BoardKey key{QSize(placement.width, placement.height),
                       devicePixelRatio,
                       placement.bandHeight,
                       zoom,
                       screenStyle(doc_),
                       doc_.currentInstrument()->stringCount,
                       doc_.currentInstrument()->stringPairs,
                       loadedWood_,
                       doc_.app().colours.colour(ColourTable::FretboardText),
                       doc_.neck()};
    // Pictures at ratio 1.0 and those at other ratios have separate slots, so painting both in
    // turn does not push either board out.
    const int slot = devicePixelRatio == 1.0 ? 0 : 1;
    DrawnBoard& kept = keptBoards_[slot];
    QImage picture;
    if (kept.key == key && !kept.picture.isNull()) {
        // Painting over the shared board copies it, and the board stays as drawn.
        picture = kept.picture;
        layout = kept.layout;
    } else {
        DrawnBoard drawn = drawBoardPicture(key, fonts);
        layout = drawn.layout;
        // While the window is being resized no size comes twice: the board
        // is kept (and copied for every picture) from the second picture
        // for the same key on.
        if (lastBoardKey_[slot] == key) {
            // For three paints with one key, the first board is handed out unkept, the second is
            // drawn again and kept, and the third is taken from here.
            kept = std::move(drawn);
            picture = kept.picture;
        } else {
            // Frees the outdated board. The new picture is moved out with no other owner, so
            // painting the markers on it copies nothing.
            kept = DrawnBoard();
            picture = std::move(drawn.picture);
        }
        lastBoardKey_[slot] = key;
    }
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    PaintSurface surface{painter, key.style};
    surface.zoom = zoom;
    // drawBoardPicture has already put the fret numbers into the picture.
    surface.fretNumbersOnBoard = true;
    if (windowPaint_)
        surface.sprites = &sprites_;
    // The origin is not part of the key, so it is set for each picture, on the caller's copy of
    // the layout.
    layout.boardOrigin = placement.boardOrigin;
    painter.translate(0, placement.bandHeight);
    drawNotes(surface, doc_, layout, fonts, regions);
    // Back to the picture's top left corner for the band, which is drawn last and covers whatever
    // the markers put above the board.
    painter.resetTransform();
    painter.drawImage(0, 0, bandPicture(placement, devicePixelRatio, zoom, key.style, fonts));
    return picture;
}

const QImage& FretboardRenderer::bandPicture(const ScreenPlacement& placement, double devicePixelRatio, double zoom,
                                             const PaintStyle& style, const BoardFonts& fonts)
{
    const int w = placement.width;
    const int band = placement.bandHeight;
    // The texts themselves are in the key, so a change of wording redraws the band while other
    // changes to the document leave it kept.
    BandKey key{infoBandLines(doc_),
                doc_.modeCaption(),
                QSize(w, band),
                devicePixelRatio,
                zoom,
                style.background,
                doc_.app().colours.colour(ColourTable::FretboardText)};
    KeptBand& kept = keptBands_[devicePixelRatio == 1.0 ? 0 : 1];
    if (kept.key == key && !kept.picture.isNull())
        return kept.picture;
    // The key is stored before the picture is known to exist; the null test above makes a failed
    // band be tried again.
    kept.key = std::move(key);
    kept.picture = QImage(qCeil(w * devicePixelRatio), qCeil(band * devicePixelRatio), QImage::Format_RGB32);
    if (kept.picture.isNull())
        return kept.picture;
    kept.picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&kept.picture);
    PaintSurface surface{painter, style};
    surface.zoom = zoom;
    painter.fillRect(0, 0, w, band, toQColor(style.background));
    // The text area ends a zoomed margin of 5 short of the right edge, while the background fills
    // the full width.
    drawInfoBand(surface, {0, 0, w - zoomed(5, zoom), band}, doc_, fonts);
    return kept.picture;
}

bool FretboardRenderer::paintDrawing(QPainter& painter, const ScreenPlacement& placement, double zoom,
                                     SvgImages& images)
{
    if (!canDraw())
        return false;
    loadImages();
    const QColor background = toQColor(screenStyle(doc_).background);
    painter.save();
    painter.fillRect(0, 0, placement.width, placement.bandHeight + placement.height, background);
    const int band = placement.bandHeight;
    const int w = placement.width;
    const BoardFonts& fonts = fontsAt(zoom);
    PaintSurface surface{painter, screenStyle(doc_)};
    surface.zoom = zoom;
    surface.drawing = true;
    surface.svgImages = &images;
    // A drawing has no pixels: its board is drawn through a mirror.
    const bool mirrored = surface.style.display.leftHanded != 0;
    // The caller's own transform is kept and combined with each one set here, so the drawing lands
    // where the caller placed it.
    const QTransform base = painter.transform();
    // The mirror sends x to w - x: with w = 800, a point at 100 lands at 700. Both forms also move
    // the board below the band.
    painter.setTransform((mirrored ? QTransform(-1, 0, 0, 1, w, band) : QTransform::fromTranslate(0, band)) * base);
    painter.setFont(fonts.small());
    BoardLayout layout = drawBoard(surface, {0, 0, w, placement.height}, doc_, images_).layout;
    if (mirrored) {
        layout.mirror(0, w);
        // Mirroring ends here: the layout now holds the mirrored positions, and text drawn through
        // the mirror would come out reversed.
        painter.setTransform(QTransform::fromTranslate(0, band) * base);
    }
    layout.boardOrigin = placement.boardOrigin;
    paintOverBoard(surface, placement, fonts, background, layout, nullptr, base);
    painter.restore();
    return true;
}

void FretboardRenderer::paintOverBoard(PaintSurface& surface, const ScreenPlacement& placement,
                                       const BoardFonts& fonts, const QColor& background, const BoardLayout& layout,
                                       NoteRegionList* regions, const QTransform& base)
{
    QPainter& painter = surface.painter;
    const int band = placement.bandHeight;
    const int w = placement.width;
    drawNotes(surface, doc_, layout, fonts, regions);

    // Returns to the caller's origin. The band is filled again because the markers, drawn since
    // the first fill, may reach into it.
    painter.setTransform(base);
    painter.fillRect(0, 0, w, band, background);
    drawInfoBand(surface, {0, 0, w - zoomed(5, surface.zoom), band}, doc_, fonts);
}

bool FretboardRenderer::paintPaper(QPainter& painter, int clientWidth)
{
    if (!canDraw() || !painter.device())
        return false;
    QPaintDevice& device = *painter.device();
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();

    painter.save();
    // Set before drawBoard, which takes the room for the fret numbers from the painter's font.
    painter.setFont(fonts_.paperBoard(dpiY));

    const PaperPlacement page =
        PaperPlacement::forPage(clientWidth, doc_.currentInstrument()->stringCount, device.width(), dpiX, dpiY,
                                doc_.neck().frets);
    // The last value is the zoom: a 600-dpi device gives 2.0, doubling the sizes meant for 300
    // dpi.
    PaintSurface surface{painter, paperStyle(doc_), true, page.ptX, page.ptY, dpiY / PaperDpi};
    const bool mirrored = surface.style.display.leftHanded != 0;
    // Mirrors about the middle of the board, not of the page: with edges at 100 and 900, x becomes
    // 1000 - x and the edges change places.
    if (mirrored)
        painter.setTransform(QTransform(-1, 0, 0, 1, page.board.left + page.board.right, 0));
    // No thread may still be writing the images the paper reads.
    images_.takeDecodedAhead();
    BoardGeometry g = drawBoard(surface, page.board, doc_, images_);
    if (mirrored) {
        painter.resetTransform();
        g.layout.mirror(page.board.left, page.board.right);
    }
    // Paper passes no region list, since nothing on it is pointed at.
    drawNotes(surface, doc_, g.layout, fonts_, nullptr);
    drawInfoBand(surface, page.infoBand, doc_, fonts_);

    painter.restore();
    return true;
}
