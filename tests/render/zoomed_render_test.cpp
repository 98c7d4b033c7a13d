/*
 * Paints the board at zoom 1 and at larger zooms through the fixture's renderer and compares the
 * frames: sizes, hit regions, pixels and layout. A test first sets the display or the mode on the
 * fixture's shared state and then paints, so both frames of a pair come from the same settings and
 * differ by the zoom argument alone. Regions lie in the coordinates of the scrollable area, so
 * they are brought into the picture through its origin before they are scaled or sampled.
 */
#include "RenderFixture.h"
#include "fretboard/NoteMarker.h"

namespace {

struct Look {
    const char* name;
    int mode;
    bool leftHanded;
    int clientWidth;
    int clientHeight;
};

const Look Looks[] = {
    {"scales", ModeScales, false, 1000, 600},
    {"chords, left handed", ModeChords, true, 1000, 600},
    {"scale search", ModeScaleSearch, false, 1920, 1080},
    {"scales at 1920", ModeScales, false, 1920, 1080},
};

struct ZoomedRendering : RenderFixture {
    void look(const Look& l)
    {
        // Set in both directions, so that a left-handed entry does not leak into the entry after
        // it.
        display().leftHanded = l.leftHanded ? 1 : 0;
        doc.setMode(l.mode);
    }
};

// A point of the scrollable area as a point of the picture.
QPoint inPicture(const ScreenFrame& frame, BoardPoint p)
{
    // With the picture's origin at (10, 20), the area point (15, 50) is the picture's point (5,
    // 30).
    return QPoint(p.x, p.y) - frame.pictureOrigin();
}

} // namespace

TEST_F(ZoomedRendering, AtZoomTwoThePictureIsTwiceAsLargeBothWays)
{
    for (const Look& l : Looks) {
        look(l);
        const ScreenFrame actual = renderer->paintScreen(l.clientWidth, l.clientHeight);
        const ScreenFrame zoomed = renderer->paintScreen(l.clientWidth, l.clientHeight, 1.0, 2.0);
        ASSERT_TRUE(zoomed.painted) << l.name;
        EXPECT_EQ(zoomed.picture.size(), actual.picture.size() * 2) << l.name;
        EXPECT_EQ(zoomed.captured.width(), 2 * actual.captured.width()) << l.name;
        EXPECT_EQ(zoomed.captured.height(), 2 * actual.captured.height()) << l.name;
        // Zoom enlarges the regions but neither adds nor drops one.
        EXPECT_EQ(zoomed.regions.size(), actual.regions.size()) << l.name;
    }
}

TEST_F(ZoomedRendering, HitTestingFindsEveryZoomedMarkerWhereItIsPainted)
{
    for (const Look& l : Looks) {
        look(l);
        const ScreenFrame actual = renderer->paintScreen(l.clientWidth, l.clientHeight);
        const ScreenFrame zoomed = renderer->paintScreen(l.clientWidth, l.clientHeight, 1.0, 2.0);
        const std::vector<NoteMarker> markers = noteMarkers(doc, false);
        // The loop pairs regions and markers by index, so unequal counts have to stop the test
        // here.
        ASSERT_EQ(zoomed.regions.size(), markers.size()) << l.name;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const NoteMarker& m = markers[i];
            const NoteRegion& at1 = actual.regions.regions()[i];
            const std::string which = std::string(l.name) + ", string " + std::to_string(m.string) + " column "
                + std::to_string(m.column);
            // Twice the marker's place in the picture at zoom 1 lies well
            // inside the zoomed marker.
            const QPoint doubled = inPicture(actual, at1.centre) * 2 + zoomed.pictureOrigin();
            // Only distances within the picture double, not its origin: a centre 40 pixels from
            // the picture's left edge is looked up 80 pixels from the zoomed one's. The zoomed
            // origin is added back because find works in area coordinates.
            const NoteRegion* found = zoomed.regions.find({doubled.x(), doubled.y()}, {0, 0});
            ASSERT_NE(found, nullptr) << which;
            EXPECT_EQ(found->string, m.string) << which;
            EXPECT_EQ(found->column, m.column) << which;
            EXPECT_EQ(found->tipText, m.tipText) << which;
            // Radii are whole pixels, so doubling may miss by the rounding: a radius of 10 must
            // grow to at least 18.
            EXPECT_GE(found->radius, 2 * at1.radius - 2) << which;
            // Below the label the marker shows its fill (the root's ring
            // lies there).
            const QPoint fill = inPicture(zoomed, found->centre) + QPoint(0, found->radius * 3 / 4);
            // A radius of 20 puts the sample 15 pixels below the centre, still within the marker.
            if (!m.root) {
                EXPECT_EQ(zoomed.picture.pixelColor(fill), toQColor(m.fill)) << which;
            }
        }
    }
}

TEST_F(ZoomedRendering, ZoomOneIsTheDescribedPicture)
{
    display().graphicalFrets = 1;
    display().inlays = 3;
    display().wood = 2;
    const ScreenFrame described = renderer->paintScreen(1000, 600);
    const ScreenFrame atOne = renderer->paintScreen(1000, 600, 1.0, 1.0);
    // Exact equality with no tolerance: passing zoom 1 must change no pixel.
    EXPECT_EQ(atOne.picture, described.picture);
    EXPECT_EQ(atOne.layout.noteX, described.layout.noteX);
    // A zoomed paint in between leaves the described fonts alone.
    renderer->paintScreen(1000, 600, 1.0, 1.5);
    EXPECT_EQ(renderer->paintScreen(1000, 600).picture, described.picture);
}

TEST_F(ZoomedRendering, ZoomedInlaysGrowPastTheDescribedCap)
{
    display().inlays = 2;
    // The count below takes each pixel that differs from the background colour, so the board has
    // to be plain.
    display().wood = 0;
    const QColor background = colour(ColourTable::FretboardBackground);
    auto inlayPixels = [&](double zoom) {
        const ScreenFrame frame = renderer->paintScreen(1000, 600, 1.0, zoom);
        // The third fret's inlay, between strings 2 and 3, where A major
        // has no marker.
        int count = 0;
        // String positions are measured from below the band, so its height is added to get picture
        // rows. The loops start 2 pixels in and end short of the far line, to keep strings and
        // frets out of the count.
        const int top = frame.placement.bandHeight + frame.layout.stringY[2];
        const int bottom = frame.placement.bandHeight + frame.layout.stringY[3];
        for (int y = top + 2; y < bottom - 1; ++y)
            for (int x = frame.layout.fretCentreX[1] + 2; x < frame.layout.fretCentreX[2] - 1; ++x)
                count += frame.picture.pixelColor(x, y) != background ? 1 : 0;
        return count;
    };
    // A 21-pixel circle, then one twice as wide: four times the area, less
    // the edge's rounding.
    const int described = inlayPixels(1.0);
    // A circle 21 pixels wide covers about 346 pixels and one 42 wide about 1385, which leaves
    // room under both limits.
    EXPECT_GT(described, 300);
    EXPECT_GT(inlayPixels(2.0), 3 * described);
}
