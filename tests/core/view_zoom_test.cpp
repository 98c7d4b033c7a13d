#include "fretboard/BoardGeometry.h"
#include "fretboard/ElementSize.h"
#include "fretboard/InlayLayout.h"
#include "fretboard/ScreenPlacement.h"
#include "fretboard/ViewZoom.h"

#include <gtest/gtest.h>

TEST(ViewZoom, StepsRunFromHalfToFourTimes)
{
    struct Case {
        double zoom;
        double in;
        double out;
    };
    const Case cases[] = {
        {1.0, 1.1, 0.9},   {0.5, 0.67, 0.5}, {4.0, 4.0, 3.0},  {2.0, 2.5, 1.75},
        // A fitted zoom between steps goes to the neighbouring steps.
        {1.22, 1.25, 1.1}, {0.55, 0.67, 0.5}, {3.9, 4.0, 3.0},
        // A hair off a step counts as the step.
        {1.249, 1.5, 1.1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(zoomInStep(c.zoom), c.in) << c.zoom;
        EXPECT_DOUBLE_EQ(zoomOutStep(c.zoom), c.out) << c.zoom;
    }
    EXPECT_DOUBLE_EQ(clampedZoom(9.0), 4.0);
    EXPECT_DOUBLE_EQ(clampedZoom(0.1), 0.5);
    EXPECT_DOUBLE_EQ(clampedZoom(1.3), 1.3);
}

TEST(ScreenPlacement, ZoomMultipliesTheBoardImageAndTheBand)
{
    struct Case {
        int clientWidth;
        int clientHeight;
        double zoom;
        int width;
        int height;
        int band;
        BoardPoint origin;
    };
    const Case cases[] = {
        // Twice the described 808 x 201 and 50, wider than the client.
        {1000, 600, 2.0, 1616, 402, 100, {0, 100}},
        {1920, 1080, 2.0, 3088, 402, 100, {0, 339}},
        // 808 x 1.5 = 1212 rounds up to a multiple of 8; 301.5 truncates.
        {1000, 600, 1.5, 1216, 301, 75, {0, 149}},
        {1000, 600, 0.5, 408, 100, 25, {296, 250}},
        {1000, 600, 1.0, 808, 201, 50, {96, 199}},
    };
    for (const Case& c : cases) {
        const ScreenPlacement p = ScreenPlacement::forClient(c.clientWidth, c.clientHeight, 6, c.zoom);
        EXPECT_EQ(p.width, c.width) << c.zoom;
        EXPECT_EQ(p.height, c.height) << c.zoom;
        EXPECT_EQ(p.bandHeight, c.band) << c.zoom;
        EXPECT_EQ(p.scrollWidth, c.width + 20) << c.zoom;
        EXPECT_EQ(p.scrollHeight, c.height + c.band) << c.zoom;
        EXPECT_EQ(p.boardOrigin, c.origin) << c.zoom;
    }
}

TEST(ScreenPlacement, FitToWindowIsTheLargestZoomWithoutScrollBars)
{
    struct Case {
        int clientWidth;
        int clientHeight;
        int strings;
        double zoom;
    };
    const Case cases[] = {
        // 1288 x 1.22 = 1571, raised to 1576, + 20 fits 1600; 1.23 makes 1604.
        {1600, 1000, 6, 1.22},
        // A short client: 239 + 59 = 298 rows fit 300, 241 + 60 do not.
        {1300, 300, 6, 1.19},
        // The 504-pixel minimum board: 277 rounds up to 280, + 20 fits 300.
        {300, 200, 6, 0.55},
        // Nothing fits: the smallest zoom.
        {200, 100, 6, 0.5},
        {4000, 3000, 4, 1.23},
    };
    for (const Case& c : cases) {
        const double zoom = ScreenPlacement::fitZoom(c.clientWidth, c.clientHeight, c.strings);
        EXPECT_DOUBLE_EQ(zoom, c.zoom) << c.clientWidth << " x " << c.clientHeight;
    }
    // The board and band fill at least 80 % of a 1600 x 1000 client's width
    // or height.
    const ScreenPlacement p = ScreenPlacement::forClient(1600, 1000, 6, ScreenPlacement::fitZoom(1600, 1000, 6));
    EXPECT_TRUE(p.width >= 0.8 * 1600 || p.scrollHeight >= 0.8 * 1000);
}

TEST(BoardGeometry, ZoomGrowsTheFixedMarginsAndTheInlayCap)
{
    // The board of a 1000-pixel client at zoom 2: twice the board image
    // and a font twice as high.
    BoardSpec spec;
    spec.rect = {0, 0, 1616, 402};
    spec.textHeight = 24;
    spec.stringCount = 6;
    spec.zoom = 2.0;
    const BoardGeometry g = layOutBoard(spec);
    // M = trunc(1616 / 14), T = 60, the right margin 26, the gap above 14.
    EXPECT_EQ(g.board, (BoardRect{115, 60, 1590, 372}));
    EXPECT_EQ(g.layout.fretNumberBottom, 46);
    EXPECT_EQ(g.layout.fretNumberTop, 22);
    // At zoom 1 the inlays stop at 21 pixels, at zoom 2 at 41.
    EXPECT_EQ(elementSize(1000, ElementKind::SingleInlay, 2.0), 41);
    // 300 / 52 x 7 = 40.4: below the zoomed cap, above the described one.
    EXPECT_EQ(elementSize(300, ElementKind::SingleInlay, 2.0), 40);
    EXPECT_EQ(elementSize(300, ElementKind::SingleInlay), 21);
    const std::vector<BoardRect> squares = inlaySquares(InlayKind::Single, {0, 0, 100, 1000}, 1000, 2.0);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].width(), 41);
}
