/*
 * Checks how note markers on the board are hit by a point or a rubber band. A NoteRegion tests its
 * own circle, NoteRegionList searches the markers in the order they were appended, and
 * applyRubberBand turns the circles a rectangle meets into marks on a FretboardDoc. The list and
 * the document are linked only by the string and column numbers kept in the markers, so both must
 * use the same numbering.
 */
#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteRegionList.h"
#include "fretboard/RubberBandSelection.h"

#include <gtest/gtest.h>

namespace {

// The serial is left alone because the list assigns it on append.
NoteRegion marker(int x, int y, int column, int string = 0)
{
    NoteRegion r;
    r.centre = {x, y};
    r.radius = 12;
    r.column = column;
    r.string = string;
    return r;
}

} // namespace

TEST(NoteRegion, ContainsThePixelsOfTheInscribedCircle)
{
    // The circle inscribed in {88, 38, 112, 62}.
    const NoteRegion r = marker(100, 50, 0);
    struct Case {
        BoardPoint p;
        bool inside;
    };
    // The results fit distances taken from the middle of a pixel, with the right and bottom edges
    // left out. Pixel (107, 57) lies 7.5 from the centre on both axes, 112.5 squared and within
    // 144; (108, 58) lies 8.5 away, 144.5 squared, and just misses.
    const Case cases[] = {
        {{100, 50}, true}, {{99, 49}, true},   {{88, 50}, true},  {{111, 50}, true},
        {{87, 50}, false}, {{112, 50}, false}, {{100, 38}, true}, {{100, 37}, false},
        {{100, 61}, true}, {{100, 62}, false},
        // Corners of the square lie outside the circle.
        {{88, 38}, false}, {{111, 61}, false}, {{108, 58}, false}, {{107, 57}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(NoteRegion, IntersectsRectanglesThatReachTheCircle)
{
    const NoteRegion r = marker(100, 50, 0);
    struct Case {
        BoardRect rect;
        bool meets;
    };
    const Case cases[] = {
        {{0, 0, 300, 300}, true},     // holds the circle
        {{99, 49, 101, 51}, true},    // inside it
        {{111, 40, 130, 60}, true},   // reaches its right edge
        {{112, 40, 130, 60}, false},  // one pixel short
        {{108, 58, 130, 90}, false},  // the corner beyond the arc
        {{107, 57, 130, 90}, true},
        {{130, 60, 107, 57}, true},   // corners given the other way round
        {{100, 50, 100, 80}, false},  // empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.intersects(c.rect), c.meets)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
}

// Markers keep board coordinates and find adds the scroll offset to the point: (50, 50) scrolled
// by (150, 30) is (200, 80), the marker on string 1. The point (100, 50) becomes (250, 80), where
// nothing lies.
TEST(NoteRegionList, FindsTheMarkerUnderThePointAfterScrolling)
{
    NoteRegionList list;
    list.append(marker(100, 50, 0));
    list.append(marker(200, 50, 1));
    list.append(marker(200, 80, 1, 1));

    ASSERT_NE(list.find({200, 50}, {0, 0}), nullptr);
    EXPECT_EQ(list.find({200, 50}, {0, 0})->column, 1);
    EXPECT_EQ(list.find({200, 80}, {0, 0})->string, 1);
    // The same marker with the view scrolled by (150, 30).
    ASSERT_NE(list.find({50, 50}, {150, 30}), nullptr);
    EXPECT_EQ(list.find({50, 50}, {150, 30})->string, 1);
    EXPECT_EQ(list.find({150, 50}, {0, 0}), nullptr);
    EXPECT_EQ(list.find({100, 50}, {150, 30}), nullptr);
}

TEST(NoteRegionList, FirstDrawnWinsWhereCirclesOverlap)
{
    NoteRegionList list;
    list.append(marker(100, 50, 3));
    list.append(marker(110, 50, 4));
    // At x 105 both circles apply and the earlier append wins; at 118 the first, which ends at
    // 111, is out of reach.
    EXPECT_EQ(list.find({105, 50}, {0, 0})->column, 3);
    EXPECT_EQ(list.find({118, 50}, {0, 0})->column, 4);
}

TEST(NoteRegionList, SerialsRestartAfterClear)
{
    NoteRegionList list;
    EXPECT_EQ(list.append(marker(100, 50, 0)).serial, 1);
    EXPECT_EQ(list.append(marker(200, 50, 1)).serial, 2);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.find({100, 50}, {0, 0}), nullptr);
    EXPECT_EQ(list.append(marker(300, 50, 2)).serial, 1);
}

TEST(NoteRegionList, RubberBandFindsEveryCircleItMeets)
{
    NoteRegionList list;
    list.append(marker(100, 50, 0));
    list.append(marker(200, 50, 1));
    list.append(marker(300, 50, 2));
    DefaultData data;
    FretboardDoc doc{data.app};
    doc.replaceData();

    // The circle at 300 starts at pixel 288, so a right edge of 289 just takes it in. The next
    // band starts at y 70, below the last circle row at 61; meeting nothing, it also drops the
    // marks made before.
    applyRubberBand(doc, list, {150, 0, 289, 100}, false);
    EXPECT_TRUE(doc.selectionFlag());
    EXPECT_EQ(doc.countMarked(), 2);
    EXPECT_TRUE(doc.isMarked(0, 1));
    EXPECT_TRUE(doc.isMarked(0, 2));
    applyRubberBand(doc, list, {0, 70, 400, 100}, false);
    EXPECT_FALSE(doc.selectionFlag());
    EXPECT_EQ(doc.countMarked(), 0);
}
