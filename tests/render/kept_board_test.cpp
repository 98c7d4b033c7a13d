// The renderer keeps the drawn board and band between paints and the
// window's paint takes short cuts (the markers' circles copied from
// sprites, the surround stretched only where it shows): a kept board or
// band must never show what has changed, and the window's picture may only
// differ from an exact one by steps of rounding at the markers' edges and
// where the surround shows between the cells.
#include "RenderFixture.h"
#include "render/MarkerSprites.h"
#include "support/NamedRecords.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

struct Change {
    const char* name;
    std::function<void(RenderFixture&)> apply;
};

const Change Changes[] = {
    {"another wood", [](RenderFixture& f) { f.display().wood = 3; }},
    {"no wood", [](RenderFixture& f) { f.display().wood = 0; }},
    {"left handed", [](RenderFixture& f) { f.display().leftHanded = 1; }},
    {"simple frets", [](RenderFixture& f) { f.display().graphicalFrets = 0; }},
    {"simple strings", [](RenderFixture& f) { f.display().graphicalStrings = 0; }},
    {"other inlays", [](RenderFixture& f) { f.display().inlays = 4; }},
    {"notes over the frets", [](RenderFixture& f) { f.display().notesOverFrets = 1; }},
    {"simple style", [](RenderFixture& f) { f.data.app.display.applySimpleStyle(); }},
    {"background colour",
     [](RenderFixture& f) { f.data.app.colours.setEntry(ColourTable::FretboardBackground, makeColour(0x20, 0x40, 0x60)); }},
    {"text colour",
     [](RenderFixture& f) { f.data.app.colours.setEntry(ColourTable::FretboardText, makeColour(0xc0, 0x20, 0x20)); }},
    {"no fret numbers", [](RenderFixture& f) { f.display().fretNumbers = 0; }},
    {"four strings", [](RenderFixture& f) { f.doc.chooseInstrument(*findByName(f.data.app.instruments, "Bass Guitar")); }},
    {"paired strings", [](RenderFixture& f) { f.doc.chooseInstrument(*findByName(f.data.app.instruments, "Mandolin")); }},
    {"another mode", [](RenderFixture& f) { f.doc.setMode(ModeChords); }},
    {"another key", [](RenderFixture& f) { f.doc.chooseKey(*findKeyByName(f.data.app.keys, "F#")); }},
};

struct Client {
    const char* name;
    int width;
    int height;
    double ratio;
    double zoom;
};

const Client Clients[] = {
    {"1000 x 600", 1000, 600, 1.0, 1.0},
    {"wider", 1100, 600, 1.0, 1.0},
    {"taller only", 1000, 900, 1.0, 1.0},
    {"zoomed", 1000, 600, 1.0, 1.5},
    {"pixel ratio 2", 1000, 600, 2.0, 1.0},
};

using KeptBoard = RenderFixture;

// The picture of a renderer that has kept nothing yet.
QImage freshPicture(RenderFixture& f, const Client& c)
{
    FretboardRenderer fresh(f.doc, f.prompt, QGuiApplication::font());
    return fresh.paintScreen(c.width, c.height, c.ratio, c.zoom).picture;
}

} // namespace

TEST_F(KeptBoard, AChangedLookIsDrawnAsAFreshRendererDrawsIt)
{
    for (const Change& change : Changes) {
        change.apply(*this);
        const QImage fresh = freshPicture(*this, Clients[0]);
        // The board is drawn anew, then drawn and kept, then copied.
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_EQ(renderer->paintScreen(1000, 600).picture, fresh) << change.name << ", paint " << paint;
    }
}

TEST_F(KeptBoard, AnotherClientIsDrawnAsAFreshRendererDrawsIt)
{
    for (const Client& client : Clients) {
        for (int paint = 0; paint < 3; ++paint)
            renderer->paintScreen(1000, 600);
        const QImage fresh = freshPicture(*this, client);
        for (int paint = 0; paint < 3; ++paint) {
            const ScreenFrame frame = renderer->paintScreen(client.width, client.height, client.ratio, client.zoom);
            EXPECT_EQ(frame.picture, fresh) << client.name << ", paint " << paint;
            // The captured picture is the one shown, at the screen's density.
            EXPECT_EQ(frame.captured.pixels(), CapturedImage(fresh).pixels()) << client.name;
        }
    }
}

TEST_F(KeptBoard, TheWindowsPaintDiffersFromAnExactOneOnlyByRoundingAtTheMarkersAndTheFarSurround)
{
    FretboardRenderer sprites(doc, prompt, QGuiApplication::font());
    sprites.setWindowPaint(true);
    for (int mode : {ModeScales, ModeChords, ModeScaleSearch}) {
        doc.setMode(mode);
        if (mode == ModeScaleSearch)
            doc.toggleNoteSelected(3);
        for (const Client& client : Clients) {
            const ScreenFrame exact = renderer->paintScreen(client.width, client.height, client.ratio, client.zoom);
            const ScreenFrame copied = sprites.paintScreen(client.width, client.height, client.ratio, client.zoom);
            ASSERT_EQ(copied.regions.size(), exact.regions.size()) << client.name;
            ASSERT_EQ(copied.picture.size(), exact.picture.size()) << client.name;
            // The markers' squares in device pixels of the picture.
            QImage inside(exact.picture.size(), QImage::Format_Grayscale8);
            inside.fill(0);
            {
                QPainter mask(&inside);
                mask.scale(client.ratio, client.ratio);
                for (const NoteRegion& r : exact.regions.regions()) {
                    const int x = r.centre.x - exact.pictureOrigin().x(), y = r.centre.y - exact.pictureOrigin().y();
                    mask.fillRect(x - r.radius, y - r.radius, 2 * r.radius, 2 * r.radius, Qt::white);
                }
            }
            int differing = 0;
            for (int y = 0; y < exact.picture.height(); ++y) {
                for (int x = 0; x < exact.picture.width(); ++x) {
                    const QRgb a = exact.picture.pixel(x, y), b = copied.picture.pixel(x, y);
                    if (a == b)
                        continue;
                    if (qGray(inside.pixel(x, y)) == 0) {
                        // The surround's stretch restarts at the clip of
                        // each part: off by a rounding step only where it
                        // shows between the cells, beside a fret wire.
                        const double boardX = x / client.ratio;
                        const bool besideWire = std::any_of(
                            exact.layout.fretCentreX.begin(), exact.layout.fretCentreX.end(),
                            [&](int wireX) { return std::abs(boardX - wireX) <= 4 * client.zoom; });
                        ASSERT_TRUE(besideWire) << client.name << " at " << x << "," << y;
                        ASSERT_LE(std::abs(qRed(a) - qRed(b)), 4) << client.name << " at " << x << "," << y;
                        ASSERT_LE(std::abs(qGreen(a) - qGreen(b)), 4);
                        ASSERT_LE(std::abs(qBlue(a) - qBlue(b)), 4);
                        continue;
                    }
                    ++differing;
                    ASSERT_LE(std::abs(qRed(a) - qRed(b)), 2) << client.name << " at " << x << "," << y;
                    ASSERT_LE(std::abs(qGreen(a) - qGreen(b)), 2);
                    ASSERT_LE(std::abs(qBlue(a) - qBlue(b)), 2);
                }
            }
            // A small part of the markers' squares: the circles' insides are alike.
            const double side = 2 * exact.regions.regions()[0].radius * client.ratio;
            EXPECT_LT(differing, exact.regions.size() * side * side / 4)
                << client.name;
        }
    }
}

TEST_F(KeptBoard, ALabelInsideItsCircleIsCopiedAsThePixelsThatDrawingItGives)
{
    MarkerSprites sprites;
    const QFont font = renderer->fonts().small();
    const int r = QFontMetrics(font).height();
    const QColor fill(0x40, 0xa0, 0x60);
    for (double ratio : {1.0, 2.0}) {
        for (const char* text : {"R", "5", "b3", "b7"}) {
            const MarkerSprites::Label& piece = sprites.label(text, font, Qt::black, fill, r, 1, ratio);
            ASSERT_FALSE(piece.image.isNull()) << text << " at " << ratio;
            QImage drawn(qCeil(2 * r * ratio), qCeil(2 * r * ratio), QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(fill);
            {
                QPainter painter(&drawn);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRect(0, 0, 2 * r, 2 * r), MarkerLabelFlags, text);
            }
            const QPoint at = (QPointF(piece.offset) * ratio).toPoint();
            QImage copied = drawn;
            {
                QPainter painter(&copied);
                painter.fillRect(QRect(0, 0, 2 * r, 2 * r), fill);
                painter.drawImage(piece.offset, piece.image);
            }
            EXPECT_EQ(copied, drawn) << text << " at " << ratio;
            EXPECT_EQ(drawn.copy(QRect(at, piece.image.size())), piece.image.copy()) << text;
        }
    }
    // A label too wide for its circle's plain fill is left to be drawn in place.
    EXPECT_TRUE(sprites.label("a label far too long", font, Qt::black, fill, r, 1, 1.0).image.isNull());
}
