/*
 * Checks the pixel arithmetic that turns a client area or a paper page into a board. Placement
 * gives the rectangle of the board image, and the layout divides that into nut, frets, strings,
 * cells and marker positions; inlays are then placed within single cells. Most expectations are
 * worked out for one board, 808 by 201 pixels with six strings, so numbers from one test return in
 * others. The fret positions are also recomputed by an independent rule over many widths.
 */
#include "fretboard/BoardGeometry.h"
#include "fretboard/ElementSize.h"
#include "fretboard/InlayLayout.h"
#include "fretboard/PaperPlacement.h"
#include "fretboard/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

// The board image of a client area 1000 pixels wide with six strings and a
// font 12 pixels high.
BoardGeometry board1000(bool graphicalFrets, bool notesOverFrets = false)
{
    BoardSpec spec;
    // The size that ScreenPlacement gives for a client 1000 pixels wide and six strings.
    spec.rect = {0, 0, 808, 201};
    spec.textHeight = 12;
    spec.stringCount = 6;
    spec.graphicalFrets = graphicalFrets;
    spec.notesOverFrets = notesOverFrets;
    return layOutBoard(spec);
}

template <std::size_t N>
std::vector<int> first(const std::array<int, N>& values, std::size_t count)
{
    // Copies only the leading entries, so that whatever the array holds behind them is not
    // compared; count must not exceed N.
    return {values.begin(), values.begin() + count};
}

} // namespace

TEST(ElementSize, SizesOfTheBoard1000Wide)
{
    struct Case {
        ElementKind kind;
        double length;
        int size;
    };
    // The lengths are those of the 1000-wide board: 738 is its width, 795 - 57, and 156 its
    // height, 186 - 30.
    const Case cases[] = {
        {ElementKind::Nut, 738, 14},        {ElementKind::FretWire, 738, 5},
        {ElementKind::Edge, 156, 3},        {ElementKind::StringMargin, 156, 6},
        {ElementKind::StringUnit, 156, 5},  {ElementKind::SingleInlay, 156, 21},
        {ElementKind::DoubleInlay, 156, 18},
        // The inlays stop growing at 21 pixels on tall boards.
        {ElementKind::SingleInlay, 1000, 21}, {ElementKind::DoubleInlay, 1000, 21},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elementSize(c.length, c.kind), c.size) << "kind " << int(c.kind) << " length " << c.length;
}

TEST(ScreenPlacement, BoardImageSizes)
{
    struct Case {
        int clientWidth;
        int strings;
        int width;
        int height;
    };
    // The height is 31 pixels for each string plus 15, so twelve strings give 387. A width that is
    // already a multiple of 8 still moves on to the next one, as 800 does.
    const Case cases[] = {
        {1000, 6, 808, 201}, // 800 is a multiple of 8 and gains 8
        {600, 6, 504, 201},  // raised to the minimum 500, then to the next multiple of 8
        {1000, 4, 808, 200}, // 4 * 31 + 15 is below the minimum height
        {1920, 6, 1544, 201},
        {1003, 12, 808, 387},
    };
    for (const Case& c : cases) {
        ScreenPlacement p = ScreenPlacement::forClient(c.clientWidth, 600, c.strings);
        EXPECT_EQ(p.width, c.width) << c.clientWidth;
        EXPECT_EQ(p.height, c.height) << c.clientWidth;
        EXPECT_EQ(p.scrollWidth, c.width + 20);
        EXPECT_EQ(p.scrollHeight, c.height + ScreenPlacement::BandHeight);
    }
}

TEST(ScreenPlacement, BoardOriginCentresOnlyWhenTheBandFits)
{
    struct Case {
        int clientWidth;
        int clientHeight;
        BoardPoint origin;
    };
    // Half the free space, rounded down: (1000 - 808) / 2 = 96 and (600 - 201) / 2 = 199. A height
    // of 299 would give 49, one pixel short of the band, so the origin stays at 50. A client of
    // 500 would give -2, which becomes 0.
    const Case cases[] = {
        {1000, 600, {96, 199}}, // centred both ways
        {1000, 301, {96, 50}},  // (301 - 201) / 2 is exactly the band height
        {1000, 299, {96, 50}},  // centring would leave no room for the band
        {1000, 150, {96, 50}},  // shorter than the board
        {600, 600, {48, 199}},
        {500, 600, {0, 199}},   // narrower than the 504-pixel board
    };
    for (const Case& c : cases) {
        ScreenPlacement p = ScreenPlacement::forClient(c.clientWidth, c.clientHeight, 6);
        EXPECT_EQ(p.boardOrigin, c.origin) << c.clientWidth << " x " << c.clientHeight;
    }
}

TEST(BoardGeometry, MarginsNutAndFretsOfTheBoard1000Wide)
{
    for (bool graphical : {false, true}) {
        BoardGeometry g = board1000(graphical);
        EXPECT_EQ(g.margin, 57);
        EXPECT_EQ(g.topMargin, 30);
        EXPECT_EQ(g.board, (BoardRect{57, 30, 795, 186}));
        // The nut takes the first 14 pixels of the board, 57 to 71, and the fret positions count
        // from its right edge.
        EXPECT_EQ(g.nut, (BoardRect{57, 30, 71, 186}));
        EXPECT_EQ(g.surround, (BoardRect{71, 30, 795, 186}));
        EXPECT_EQ(g.fretWireWidth, 5);
        EXPECT_EQ(first(g.fretX, 12),
                  (std::vector<int>{152, 228, 300, 368, 432, 492, 549, 603, 654, 702, 747, 790}));
        EXPECT_EQ(g.layout.fretNumberBottom, 23);
        // One text height of 12 above the bottom of the numbers.
        EXPECT_EQ(g.layout.fretNumberTop, 11);
        // Entry 12 belongs to the open string, whose marker sits in the margin left of the nut.
        EXPECT_EQ(g.layout.noteX[12], 29);
    }
}

namespace {

// The fret rule, step by step: twice the nut-to-twelfth-fret distance is the
// scale length; each fret lies a truncated step of the remaining length over
// 17.817 plus a quarter beyond the last, and that step leaves the length.
std::vector<int> ruleFrets(int nutRight, int boardRight, int wireWidth)
{
    // Half the wire width is an integer division, so a wire of 5 takes off 2. On the 1000-wide
    // board this gives 2 * (724 - 2) = 1444.
    double remaining = 2.0 * ((boardRight - nutRight) - wireWidth / 2);
    std::vector<int> frets;
    int x = nutRight;
    for (int f = 0; f < 12; ++f) {
        const double step = remaining / 17.817 + 0.25;
        x += static_cast<int>(step);
        frets.push_back(x);
        // The full step is taken off, not the truncated one. From 1444 the first step is 81.30: x
        // moves 81 pixels, from 71 to 152, and 1362.70 remains. The next step of 76.73 moves x by
        // 76 to 228. Taking off the truncated step would shift later frets.
        remaining -= step;
    }
    return frets;
}

} // namespace

TEST(BoardGeometry, FretsFollowTheRuleAtEveryClientWidth)
{
    // The widths include the raised minimum at 600 and odd values such as 777 and 1003, where
    // rounding could go astray.
    for (int clientWidth : {600, 700, 777, 1000, 1003, 1280, 1366, 1600, 1920, 2560, 3840}) {
        for (bool graphical : {false, true}) {
            SCOPED_TRACE(testing::Message() << clientWidth << (graphical ? " graphical" : " simple"));
            const ScreenPlacement placement = ScreenPlacement::forClient(clientWidth, 600, 6);
            BoardSpec spec;
            spec.rect = {0, 0, placement.width, placement.height};
            spec.textHeight = 12;
            spec.stringCount = 6;
            spec.graphicalFrets = graphical;
            const BoardGeometry g = layOutBoard(spec);
            EXPECT_EQ(first(g.fretX, 12), ruleFrets(g.nut.right, g.board.right, g.fretWireWidth));
            // The twelfth wire has a width of its own and must still end on the board.
            EXPECT_LE(g.wires[11].right, g.board.right);
        }
    }
}

TEST(BoardGeometry, SimpleFretsAreLinesAndCellsLieBetweenThem)
{
    BoardGeometry g = board1000(false);
    EXPECT_EQ(g.fretAreaTop, 30);
    EXPECT_EQ(g.fretAreaBottom, 186);
    // A simple fret is a rectangle without width, left and right both 152. The cell before it ends
    // one pixel short, at 151.
    EXPECT_EQ(g.wires[0], (BoardRect{152, 30, 152, 186}));
    EXPECT_EQ(g.layout.fretCentreX[0], 152);
    EXPECT_EQ(g.cells[0], (BoardRect{71, 30, 151, 186}));
    EXPECT_EQ(g.cells[1], (BoardRect{152, 30, 227, 186}));
    EXPECT_EQ(g.lastStrip, (BoardRect{790, 30, 795, 186}));
    // The first string lies a margin of 6 below the top. The space between the margins, 156 - 12 =
    // 144, over five gaps is 28.8, and the strings are 29 apart.
    EXPECT_EQ(first(g.layout.stringY, 6), (std::vector<int>{36, 65, 94, 123, 152, 181}));
    // Each marker is in the middle of its cell, rounded down: cell 1 runs from 152 to 227, which
    // gives 189.
    EXPECT_EQ(first(g.layout.noteX, 12),
              (std::vector<int>{111, 189, 263, 333, 399, 461, 520, 575, 628, 677, 724, 768}));
}

TEST(BoardGeometry, GraphicalFretsLeaveEdgeBandsAndHaveWidth)
{
    BoardGeometry g = board1000(true);
    // The edge band of 3 pixels is taken from the top and the bottom alike, 30 to 33 and 186 to
    // 183. The strings move closer with it: 138 over five gaps is 27.6, and they are 28 apart.
    EXPECT_EQ(g.fretAreaTop, 33);
    EXPECT_EQ(g.fretAreaBottom, 183);
    // The wire starts 2 pixels left of the fret position 152 and is 5 wide. Cells give way to it
    // on both sides, ending at 149 and starting again at 155.
    EXPECT_EQ(g.wires[0], (BoardRect{150, 33, 155, 183}));
    EXPECT_EQ(g.layout.fretCentreX[0], 152);
    EXPECT_EQ(g.cells[0], (BoardRect{71, 33, 149, 183}));
    EXPECT_EQ(g.cells[1], (BoardRect{155, 33, 225, 183}));
    EXPECT_EQ(g.lastStrip, (BoardRect{793, 33, 795, 183}));
    EXPECT_EQ(first(g.layout.stringY, 6), (std::vector<int>{39, 67, 95, 123, 151, 179}));
}

TEST(BoardGeometry, OverFretsPutsMarkersOnTheWiresLeftEdge)
{
    for (bool graphical : {false, true}) {
        BoardGeometry behind = board1000(graphical, false);
        BoardGeometry over = board1000(graphical, true);
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(over.layout.noteX[c], over.wires[c].left) << c;
        // The open string has no wire to sit on, so its marker stays put.
        EXPECT_EQ(over.layout.noteX[12], behind.layout.noteX[12]);
    }
    // A simple fret has its left edge on the fret position itself; a graphical one starts 2 pixels
    // before it.
    EXPECT_EQ(board1000(false, true).layout.noteX[0], 152);
    EXPECT_EQ(board1000(true, true).layout.noteX[0], 150);
}

TEST(BoardGeometry, PaperPutsTheFretNumbersFiftyPixelsAboveTheBoard)
{
    BoardSpec spec;
    // The board rectangle of an A4 page at 300 dpi, as worked out in the paper placement test.
    spec.rect = {150, 450, 2330, 995};
    spec.textHeight = 49;
    spec.stringCount = 6;
    spec.paper = true;
    BoardGeometry g = layOutBoard(spec);
    EXPECT_EQ(g.board.top, 450 + 122);
    EXPECT_EQ(g.layout.fretNumberBottom, g.board.top - 50);
    // The gap of 50 plus the text height of 49.
    EXPECT_EQ(g.layout.fretNumberTop, g.board.top - 99);
}

TEST(BoardGeometry, StringThicknessGrowsTowardsTheLastString)
{
    // A four-string instrument: factors 0.8, 0.9, 1.0, 1.1 from string 0.
    BoardSpec spec;
    spec.rect = {0, 0, 808, 200};
    spec.textHeight = 12;
    spec.stringCount = 4;
    BoardGeometry g = layOutBoard(spec);
    // The argument counts from the last string, which is 1. The factor falls by 0.1 for each
    // string further away and stops at 0.5.
    EXPECT_DOUBLE_EQ(thicknessFactor(4), 0.8);
    EXPECT_DOUBLE_EQ(thicknessFactor(1), 1.1);
    EXPECT_DOUBLE_EQ(thicknessFactor(7), 0.5);
    EXPECT_DOUBLE_EQ(thicknessFactor(20), 0.5);
    // Board height 155 gives a string unit of 5: half thicknesses 2.0 .. 2.75.
    const int halves[] = {2, 2, 3, 3};
    for (int s = 0; s < 4; ++s) {
        const BoardRect& r = g.strings[s];
        EXPECT_EQ(r.top, g.layout.stringY[s] - halves[s]) << s;
        EXPECT_EQ(r.bottom, g.layout.stringY[s] + halves[s]) << s;
        EXPECT_EQ(r.left, g.nut.left);
        EXPECT_EQ(r.right, g.board.right);
    }
    // A six-string guitar's first string: 5 * 0.6 / 2 = 1.5, rounded to 2.
    BoardGeometry guitar = board1000(true);
    EXPECT_EQ(guitar.strings[0].height(), 4);
    // The last string has the factor 1.1: 5 * 1.1 / 2 = 2.75 becomes 3 on each side.
    EXPECT_EQ(guitar.strings[5].height(), 6);
}

TEST(BoardGeometry, ThinStringsAreAtLeastTwoPixels)
{
    // A board 35 pixels high has a string unit of 1: the half thickness of
    // 0.25 is raised to 1.
    BoardSpec spec;
    spec.rect = {0, 0, 808, 80};
    spec.textHeight = 12;
    spec.stringCount = 12;
    BoardGeometry g = layOutBoard(spec);
    // The case depends on a string unit of 1, so the test stops here if the sizes change and no
    // longer give it.
    ASSERT_EQ(elementSize(g.board.height(), ElementKind::StringUnit), 1);
    EXPECT_EQ(g.strings[0].height(), 2);
}

TEST(BoardGeometry, SingleStringLiesAtTheFirstPosition)
{
    BoardSpec spec;
    spec.rect = {0, 0, 808, 200};
    spec.textHeight = 12;
    spec.stringCount = 1;
    BoardGeometry g = layOutBoard(spec);
    // A single string has no gap to a neighbour to be spaced by, so only the margin places it.
    EXPECT_EQ(g.layout.stringY[0], g.fretAreaTop + elementSize(g.board.height(), ElementKind::StringMargin));
}

TEST(BoardGeometry, PairedStringsSplitTheStringRectangle)
{
    StringPair pair = pairedStrings({57, 120, 795, 126});
    // Both strings are 4 pixels high and meet at 122. The upper one reaches 2 pixels above the
    // given rectangle, and the lower one ends with it.
    EXPECT_EQ(pair.upper, (BoardRect{57, 118, 795, 122}));
    EXPECT_EQ(pair.lower, (BoardRect{57, 122, 795, 126}));
}

TEST(BoardGeometry, MirroringMovesTheFirstFretToTheRight)
{
    BoardGeometry g = board1000(false);
    BoardLayout mirrored = g.layout;
    // Mirroring turns each x into 808 - x and leaves the string heights alone, so doing it twice
    // gives back the first layout.
    mirrored.mirror(0, 808);
    EXPECT_EQ(mirrored.noteX[12], 808 - 29);
    EXPECT_EQ(mirrored.noteX[0], 808 - 111);
    EXPECT_EQ(mirrored.fretCentreX[11], 808 - 790);
    EXPECT_GT(mirrored.noteX[0], mirrored.noteX[11]);
    EXPECT_EQ(mirrored.stringY, g.layout.stringY);
    mirrored.mirror(0, 808);
    EXPECT_EQ(mirrored.noteX, g.layout.noteX);
}

TEST(InlayLayout, FretsOfTheThreeTypes)
{
    auto frets = [](int setting, InlayKind kind) {
        std::vector<int> found;
        for (int f = 1; f <= 12; ++f)
            if (inlayAt(setting, f) == kind)
                found.push_back(f);
        return found;
    };
    EXPECT_EQ(frets(2, InlayKind::Single), (std::vector<int>{3, 5, 7, 9}));
    EXPECT_EQ(frets(2, InlayKind::Double), (std::vector<int>{12}));
    EXPECT_EQ(frets(3, InlayKind::Single), (std::vector<int>{5, 9}));
    EXPECT_EQ(frets(3, InlayKind::Double), (std::vector<int>{7, 12}));
    EXPECT_EQ(frets(4, InlayKind::Single), (std::vector<int>{3, 5, 7, 10}));
    EXPECT_EQ(frets(4, InlayKind::Double), (std::vector<int>{12}));
    // Off, and values a hand-edited display.dat may hold.
    for (int setting : {1, 0, 5, 7, -1})
        EXPECT_EQ(frets(setting, InlayKind::None).size(), 12u) << setting;
}

TEST(InlayLayout, SquaresAreCentredInTheCell)
{
    const BoardRect cell{155, 33, 225, 183};
    std::vector<BoardRect> single = inlaySquares(InlayKind::Single, cell, 156);
    ASSERT_EQ(single.size(), 1u);
    // The cell's centre is at 190, 108. A square of 21 cannot be split evenly, and the odd pixel
    // goes to the left and the top: 179 to 200 and 97 to 118.
    EXPECT_EQ(single[0], (BoardRect{179, 97, 200, 118}));
    std::vector<BoardRect> pair = inlaySquares(InlayKind::Double, cell, 156);
    ASSERT_EQ(pair.size(), 2u);
    // off = trunc(150 / 6 + 0.5) = 25
    EXPECT_EQ(pair[0], (BoardRect{181, 58, 199, 76}));
    // The offset of 25 is kept from both ends of the cell: the upper square starts at 33 + 25 =
    // 58, and the lower one ends at 183 - 25 = 158.
    EXPECT_EQ(pair[1], (BoardRect{181, 140, 199, 158}));
    EXPECT_TRUE(inlaySquares(InlayKind::None, cell, 156).empty());
}

TEST(PaperPlacement, BoardIsOneInchNarrowerThanThePage)
{
    // A4 at 300 dpi without margins, for a client width of 1000.
    PaperPlacement p = PaperPlacement::forPage(1000, 6, 2480, 300, 300);
    EXPECT_EQ(p.ptX, 4);
    EXPECT_EQ(p.ptY, 4);
    // Half an inch, 150 pixels, is left free on each side: 2480 - 150 = 2330.
    EXPECT_EQ(p.board, (BoardRect{150, 450, 2330, 995}));
    // The band is as wide as the board and ends exactly where the board begins, at 450.
    EXPECT_EQ(p.infoBand, (BoardRect{150, 225, 2330, 450}));
    // A low-resolution device still draws one-pixel points.
    EXPECT_EQ(PaperPlacement::forPage(1000, 6, 794, 60, 60).ptX, 1);
}
