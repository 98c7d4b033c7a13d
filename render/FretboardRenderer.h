#pragma once

#include "config/DisplaySettings.h"
#include "config/Prompt.h"
#include "render/BoardFonts.h"
#include "render/BoardImages.h"
#include "render/JpegFile.h"
#include "render/MarkerSprites.h"
#include "render/PaintStyle.h"
#include "render/PaintSurface.h"
#include "render/ScreenFrame.h"

#include <QImage>
#include <QSize>
#include <QTransform>

#include <functional>
#include <string>
#include <vector>

class FretboardDoc;
class QPainter;
class SvgImages;

// Paints the fretboard of the document: on screen a whole frame for a
// client area (board image, markers, band, hit-test records and the
// captured picture), on paper the plain form onto any paint device. The
// board images are decoded on the first screen paint and kept; the wood
// image is read again only when the Wood setting names another type than
// the one it holds. JPEG
// warnings go to the prompt, titled "JPEG Error".
class FretboardRenderer {
public:
    FretboardRenderer(FretboardDoc& doc, Prompt& prompt, const QFont& tooltipFont);

    // Called with true before and false after the images are read (the
    // wait cursor).
    void setBusyHandler(std::function<void(bool)> busy) { busy_ = std::move(busy); }
    // Starts decoding the board images on a thread of their own, so that
    // the first paint finds them ready; a paint that must wait for them
    // reports itself busy.
    void decodeImagesAhead();

    // The picture is painted at the screen's device pixel ratio, its
    // geometry (regions, layout, placement) in logical pixels; the captured
    // picture is that picture, with as many pixels. The zoom multiplies
    // the picture's size and everything in it.
    ScreenFrame paintScreen(int clientWidth, int clientHeight, double devicePixelRatio = 1.0, double zoom = 1.0);

    // The same picture as shapes and text onto any painter, for a drawing
    // that scales (the SVG generator): the band above the board, in the
    // placement's logical pixels, at the zoom the placement was made for.
    // Its images are drawn through `images`. False, drawing nothing, when
    // the document has nothing to show.
    bool paintDrawing(QPainter& painter, const ScreenPlacement& placement, double zoom, SvgImages& images);

    // The printed page on the painter's device: the board one inch narrower
    // than the device is wide, 1.5 inch below the top, in the paper style
    // (plain, on white), with the information lines above it. clientWidth is
    // the view's. The settings are only read. False, drawing nothing, when
    // the document has nothing to show.
    bool paintPaper(QPainter& painter, int clientWidth);

    // The window's paint takes two short cuts whose pixels may be a level
    // or two off: the markers' circles are copied from sprites drawn once,
    // and the board's surround is stretched only where the cells leave it
    // showing. Without them (the default, the command line's renders)
    // every pixel is exact to the byte.
    void setWindowPaint(bool on) { windowPaint_ = on; }

    // The small font, also the tip window's and the view's.
    const BoardFonts& fonts() const { return fonts_; }

private:
    bool canDraw() const;
    // The band and the board with its markers, a picture of the
    // placement's logical size at the pixel ratio, or a null image when it
    // cannot be had; the markers' regions go to regions unless it is null.
    QImage paintPicture(const ScreenPlacement& placement, double devicePixelRatio, double zoom,
                        NoteRegionList* regions, BoardLayout& layout);
    // The markers over the board drawn at the layout, then the band above
    // it: the surface's painter is at the board's top left, base at the
    // picture's.
    void paintOverBoard(PaintSurface& surface, const ScreenPlacement& placement, const BoardFonts& fonts,
                        const QColor& background, const BoardLayout& layout, NoteRegionList* regions,
                        const QTransform& base);
    void loadImages();
    // The screen's fonts at this zoom; made again only when it changes.
    const BoardFonts& fontsAt(double zoom);
    void loadWoodIfChanged();

    // Everything the drawn board (its images stretched, frets, strings,
    // inlays, the left-handed mirror, the fret numbers) follows from; the
    // markers and the band are drawn over it anew for every picture.
    struct BoardKey {
        QSize boardSize; // logical pixels, the band not counted
        double devicePixelRatio = 0;
        int bandHeight = 0;
        double zoom = 0;
        PaintStyle style;
        int stringCount = 0;
        int stringPairs = 0;
        int wood = -1; // the wood image held
        Colour fretNumbers = 0; // the text colour of the fret numbers
        Neck neck;

        bool operator==(const BoardKey&) const = default;
    };
    struct DrawnBoard {
        BoardKey key;
        QImage picture; // the board below the band's rows; the band's rows undefined
        BoardLayout layout;
    };
    // The board for this key drawn into a new picture.
    DrawnBoard drawBoardPicture(const BoardKey& key, const BoardFonts& fonts);

    // What the band's picture shows; it changes with the document far less
    // often than the markers do.
    struct BandKey {
        std::vector<std::string> lines;
        std::string caption;
        QSize size; // logical pixels
        double devicePixelRatio = 0;
        double zoom = 0;
        Colour background = 0;
        Colour text = 0;

        bool operator==(const BandKey&) const = default;
    };
    struct KeptBand {
        BandKey key;
        QImage picture;
    };
    // The information band as the top rows of a picture, drawn again only
    // when what it shows changes.
    const QImage& bandPicture(const ScreenPlacement& placement, double devicePixelRatio, double zoom,
                              const PaintStyle& style, const BoardFonts& fonts);

    FretboardDoc& doc_;
    JpegFile jpeg_;
    BoardImages images_;
    BoardFonts fonts_;
    BoardFonts zoomedFonts_;
    double fontsZoom_ = 1.0; // the zoom zoomedFonts_ was made for
    std::function<void(bool)> busy_;
    int loadedWood_ = -1; // the wood type images_ holds
    // One for plain screens, one for the last denser one: a window moved
    // between screens finds its board kept.
    DrawnBoard keptBoards_[2];
    BoardKey lastBoardKey_[2]; // the key of the last picture in each
    KeptBand keptBands_[2];
    bool windowPaint_ = false;
    MarkerSprites sprites_;
};
