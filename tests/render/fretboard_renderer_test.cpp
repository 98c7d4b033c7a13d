/*
 * Paints a fretboard with FretboardRenderer and checks the result pixel by pixel, on screen frames
 * and on paper pages. Settings go into the document or its display record first, and the next
 * paint is expected to reflect them. A ScreenFrame then carries the picture, the captured bitmap,
 * the layout and the marker regions, which are checked against one another. Image files lie in a
 * folder the tests may damage or empty, while busyCalls and the scripted prompt show when files
 * were read and what was reported. Paper tests paint onto a white A4 image or into a PDF and check
 * that screen settings survive.
 */
#include "RenderFixture.h"
#include "fretboard/NoteMarker.h"
#include "fretboard/PaperPlacement.h"
#include "render/InfoBandPainter.h"
#include "support/NamedRecords.h"
#include "support/PdfPages.h"

#include <QDir>
#include <QPdfWriter>

#include <cstring>
#include <filesystem>

namespace {

// Puts four little-endian bytes together. The top byte is made unsigned before the shift, since a
// value of 0x80 or more moved up 24 bits would not fit a signed int.
std::uint32_t read32(const std::uint8_t* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

// All three channels must be below 96, so black, dark grey and the darker edge pixels of smoothed
// text count, while a strong colour such as (0, 0, 200) does not.
bool isDark(const QColor& c)
{
    return c.red() < 96 && c.green() < 96 && c.blue() < 96;
}

// The picture pixel of a point in the view's scrollable area.
QColor at(const ScreenFrame& frame, int x, int y)
{
    // With the picture's origin at (96, 149), the area point (96, 149) is picture pixel (0, 0).
    // Regions are stored in area coordinates, so their centres can be passed here unchanged.
    return frame.picture.pixelColor(x - frame.pictureOrigin().x(), y - frame.pictureOrigin().y());
}

// Pixels of a rectangle of the picture that satisfy a test.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops. The area must lie within the image: a pixel outside gives an invalid QColor whose
    // channels read 0, which isDark would count.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Works for plain files and empty folders; std::filesystem::remove throws on a folder that still
// holds something.
void removeAll(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
}

} // namespace

using Rendering = RenderFixture;

TEST_F(Rendering, FrameOf1000PixelsIs808By251WithItsBitmapHeader)
{
    // The picture leaves 96 pixels free on either side, 1000 - 2 * 96 = 808, and stacks a band of
    // 50 rows on a board of 201, 251 in all. The board's origin lies below the band, so the
    // picture starts at 199 - 50 = 149.
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    ASSERT_TRUE(frame.painted);
    EXPECT_EQ(frame.picture.size(), QSize(808, 251));
    EXPECT_EQ(frame.placement.boardOrigin, (BoardPoint{96, 199}));
    EXPECT_EQ(frame.pictureOrigin(), QPoint(96, 149));
    EXPECT_EQ(frame.layout.boardOrigin, frame.placement.boardOrigin);

    const CapturedImage& captured = frame.captured;
    EXPECT_EQ(captured.width(), 808);
    EXPECT_EQ(captured.height(), 251);
    // A row takes 808 * 3 = 2424 bytes, which is a multiple of four, so at this width the bitmap's
    // rows need no padding and the plain product is the whole size.
    EXPECT_EQ(captured.sizeBytes(), 808u * 251u * 3u);
    // The fields sit at the fixed offsets of a 40-byte Windows bitmap header, low byte first. The
    // positive height at offset 8 means that the bottom row is stored first, which the next test
    // checks in the pixels.
    const std::uint8_t* h = captured.header().data();
    EXPECT_EQ(read32(h), 40u);
    EXPECT_EQ(read32(h + 4), 808u);
    EXPECT_EQ(read32(h + 8), 251u);
    EXPECT_EQ(h[12] | h[13] << 8, 1);  // planes
    EXPECT_EQ(h[14] | h[15] << 8, 24); // bits per pixel
    EXPECT_EQ(read32(h + 16), 0u);     // no compression
}

TEST_F(Rendering, CaptureIsTheBandAboveTheBoardBottomRowFirstInBlueGreenRed)
{
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    const CapturedImage& captured = frame.captured;
    const int w = captured.width(), h = captured.height();
    for (QPoint p : {QPoint(0, 0), QPoint(807, 250), QPoint(400, 100), QPoint(29, 136), QPoint(700, 20)}) {
        const QColor c = frame.picture.pixelColor(p);
        // Row y of the picture is row h - 1 - y of the capture. Point (0, 0) is in stored row 250,
        // at byte 250 * 808 * 3 = 606000, and point (807, 250) is in stored row 0, at byte 807 * 3
        // = 2421.
        const std::uint8_t* bgr = captured.pixels().data() + (std::size_t(h - 1 - p.y()) * w + p.x()) * 3;
        EXPECT_EQ(bgr[0], c.blue()) << p.x() << "," << p.y();
        EXPECT_EQ(bgr[1], c.green());
        EXPECT_EQ(bgr[2], c.red());
    }
    // The conversion comes first because QImage's comparison also needs equal formats; 24-bit and
    // 32-bit images of the same picture would differ.
    EXPECT_EQ(captured.toImage().convertToFormat(QImage::Format_RGB32), frame.picture);
    // The library layout is the reverse in both respects: its first byte is the red of the
    // top-left pixel, not the blue of the bottom-left one.
    PixelBuffer rgb = captured.toLibraryLayout();
    const QColor topLeft = frame.picture.pixelColor(0, 0);
    EXPECT_EQ(rgb.bytes[0], topLeft.red());
    EXPECT_EQ(rgb.bytes[2], topLeft.blue());
}

TEST_F(Rendering, SimpleFretsAreBlackOnePixelColumns)
{
    data.app.display.applySimpleStyle();
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    // Between the first two strings no marker reaches.
    const int y = ScreenPlacement::BandHeight + (frame.layout.stringY[0] + frame.layout.stringY[1]) / 2;
    const QColor background = colour(ColourTable::FretboardBackground);
    // These are the twelve frets, with gaps that shrink from 76 pixels (152 to 228) to 43 (747 to
    // 790). Testing the neighbours on both sides shows that each line is exactly one pixel wide.
    for (int x : {152, 228, 300, 368, 432, 492, 549, 603, 654, 702, 747, 790}) {
        EXPECT_EQ(frame.picture.pixelColor(x, y), QColor(Qt::black)) << x;
        EXPECT_EQ(frame.picture.pixelColor(x - 1, y), background) << x;
        EXPECT_EQ(frame.picture.pixelColor(x + 1, y), background) << x;
    }
    // The nut's frame and the board's border.
    for (int x : {57, 70, 794})
        EXPECT_EQ(frame.picture.pixelColor(x, y), QColor(Qt::black)) << x;
    // x = 60 lies between the nut's two lines at 57 and 70: in the simple style the nut is an
    // outline and its inside stays background.
    EXPECT_EQ(frame.picture.pixelColor(60, y), background);
}

TEST_F(Rendering, MarkersSitWhereTheLayoutSaysWithTheirFills)
{
    doc.chooseKey(*findKeyByName(data.app.keys, "C"));
    doc.setMode(ModeScales);
    // The mark is set before both the paint and the call of noteMarkers, so the two lists are
    // built from the same document state.
    doc.markCell(0, 7);
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    const std::vector<NoteMarker> markers = noteMarkers(doc, false);
    // The loop below walks both lists with one index, so a different length has to end the test
    // here.
    ASSERT_EQ(frame.regions.size(), markers.size());
    const BoardPoint origin = frame.placement.boardOrigin;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const NoteRegion& r = frame.regions.regions()[i];
        const NoteMarker& m = markers[i];
        // Serials count from 1 in painting order, so region i belongs to marker i.
        EXPECT_EQ(r.serial, int(i) + 1);
        EXPECT_EQ(r.column, m.column);
        EXPECT_EQ(r.string, m.string);
        EXPECT_EQ(r.pitchClass, m.pitch);
        EXPECT_EQ(r.tipText, m.tipText);
        // The layout counts from the board's own corner, while a region is placed in the
        // scrollable area, so the board's origin is added to both coordinates.
        EXPECT_EQ(r.centre.x, frame.layout.noteX[m.column] + origin.x);
        EXPECT_EQ(r.centre.y, frame.layout.stringY[m.string] + origin.y);
        // Inside the circle, above its label; the root's ring lies further in.
        EXPECT_EQ(at(frame, r.centre.x, r.centre.y - r.radius + 3), toQColor(m.fill)) << i;
        // Five pixels in from the top of the circle a root shows its ring, less than half as light
        // as the fill, whereas any other marker still shows the plain fill there.
        const QColor ringOrFill = at(frame, r.centre.x, r.centre.y - r.radius + 5);
        if (m.root) {
            EXPECT_LT(ringOrFill.lightness(), toQColor(m.fill).lightness() / 2) << i;
        } else {
            EXPECT_EQ(ringOrFill, toQColor(m.fill)) << i;
        }
    }
    // The expected radius is taken from the renderer's own small font, so the check holds whatever
    // font the machine supplies.
    EXPECT_EQ(frame.regions.regions()[0].radius, QFontMetrics(renderer->fonts().small()).height());
}

TEST_F(Rendering, HitTestFindsTheMarkerUnderAPointAndNoneOutside)
{
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    ASSERT_FALSE(frame.regions.empty());
    const BoardPoint scroll{0, 0};
    for (const NoteRegion& r : frame.regions.regions()) {
        const NoteRegion* found = frame.regions.find(r.centre, scroll);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->serial, r.serial);
        // The edge itself is outside: a point exactly one radius to the right of the centre hits
        // nothing, neither this marker nor a neighbour.
        EXPECT_EQ(frame.regions.find({r.centre.x + r.radius, r.centre.y}, scroll), nullptr);
    }
    // Ten pixels into the picture is still in the band above the board, where no marker can be.
    EXPECT_EQ(frame.regions.find({frame.pictureOrigin().x() + 10, frame.pictureOrigin().y() + 10}, scroll), nullptr);
}

TEST_F(Rendering, LeftHandedPutsTheFirstFretAndTheOpenStringsAtTheRight)
{
    display().leftHanded = 1;
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    const BoardPoint origin = frame.placement.boardOrigin;
    // Column 12 holds the open strings, and columns 0 to 11 the frets. The open strings' centre
    // lies 29 pixels from the right edge, at 808 - 29 = 779.
    EXPECT_EQ(frame.layout.noteX[12], 808 - 29);
    EXPECT_GT(frame.layout.fretCentreX[0], frame.layout.fretCentreX[11]);
    int openMarkers = 0;
    for (const NoteRegion& r : frame.regions.regions()) {
        if (r.column != 12)
            continue;
        ++openMarkers;
        EXPECT_EQ(r.centre.x, origin.x + 808 - 29);
        // A point slightly off the centre must find the same marker, which shows that the regions,
        // and not just the picture, moved to the left-handed positions.
        const NoteRegion* found = frame.regions.find({r.centre.x - 3, r.centre.y + 2}, {0, 0});
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->column, 12);
        EXPECT_EQ(found->string, r.string);
        EXPECT_EQ(at(frame, r.centre.x, r.centre.y - r.radius + 3), toQColor(doc.noteColour(r.pitchClass)));
    }
    // The open G string has no marker because A major contains G# instead of G, so five of the six
    // strings count.
    EXPECT_EQ(openMarkers, 5); // E, A, D, B, E of A major
}

TEST_F(Rendering, LeftHandedBoardIsTheMirrorImageOfTheRightHandedOne)
{
    // No markers and no fret numbers: only the board itself.
    doc.setMode(ModeScaleSearch);
    // In a search mode with unselected notes hidden and none selected, no marker is drawn. Markers
    // and fret numbers carry text, which would not come out as a mirror image.
    doc.setHideUnselected(true);
    display().fretNumbers = 0;
    const QImage right = renderer->paintScreen(1000, 600).picture;
    display().leftHanded = 1;
    const QImage left = renderer->paintScreen(1000, 600).picture;
    const QRect board(0, ScreenPlacement::BandHeight, 808, 201);
    // The flip is horizontal only, so column x must equal column 807 - x exactly, down to the last
    // pixel of frets, strings and images.
    EXPECT_EQ(left.copy(board), right.copy(board).mirrored(true, false));
    // The band is not mirrored.
    EXPECT_EQ(left.copy(0, 0, 808, 50), right.copy(0, 0, 808, 50));
}

TEST_F(Rendering, BandShowsTheLinesExceptInTheSearchModes)
{
    // The caption is looked for by its exact shade, worked out from the background. Smoothed edge
    // pixels are blends and do not match, so the counts rest on fully covered pixels.
    const QColor shade = toQColor(captionShade(data.app.colours.colour(ColourTable::FretboardBackground)));
    const QRect lines(0, 0, 300, 50);
    const QRect caption(600, 0, 208, 50);
    ScreenFrame scales = renderer->paintScreen(1000, 600);
    EXPECT_GT(countPixels(scales.picture, lines, isDark), 100);
    EXPECT_GT(countPixels(scales.picture, caption, [&](const QColor& c) { return c == shade; }), 50);

    doc.setMode(ModeChordSearch);
    ScreenFrame search = renderer->paintScreen(1000, 600);
    EXPECT_EQ(countPixels(search.picture, lines, [&](const QColor& c) { return isDark(c); }), 0);
    EXPECT_GT(countPixels(search.picture, caption, [&](const QColor& c) { return c == shade; }), 50);
}

TEST(CaptionShade, DarkensEachChannelOrIsBlackOnWhite)
{
    // Each channel loses 0x40: 0xBD becomes 0x7D, 0xDF becomes 0x9F and 0xC9 becomes 0x89.
    EXPECT_EQ(captionShade(0x00BDDFC9), 0x007D9F89u);
    // White is a case of its own: the plain subtraction would give 0xBF in each channel, but black
    // is expected.
    EXPECT_EQ(captionShade(0x00FFFFFF), 0u);
    // Channels stop at zero instead of wrapping round: 0x20 and 0x30 become 0, and 0x50 becomes
    // 0x10.
    EXPECT_EQ(captionShade(0x00203050), 0x00000010u);
    // On a dark board the step of 64 is added instead, 28 + 64 = 92, because darkening would leave
    // the caption hardly distinct from the background.
    EXPECT_EQ(captionShade(makeColour(28, 30, 34)), makeColour(92, 94, 98)) << "lighter on a dark board";
}

TEST_F(Rendering, ImagesAreDecodedOnceNotAtEveryPaint)
{
    const QImage first = renderer->paintScreen(1000, 600).picture;
    EXPECT_EQ(busyCalls, 2); // the six fixed images, then the wood
    // With the files gone, a second paint can only match the first if the decoded images were kept
    // in memory; reading again would lose them.
    removeAll(imagesFolder());
    const QImage second = renderer->paintScreen(1000, 600).picture;
    EXPECT_EQ(busyCalls, 2);
    EXPECT_EQ(second, first);
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST_F(Rendering, WoodIsReadAgainOnlyForAnotherType)
{
    renderer->paintScreen(1000, 600);
    display().wood = 2;
    renderer->paintScreen(1000, 600);
    // The first paint accounts for two calls and the new wood type for one more. The six fixed
    // images are not read again.
    EXPECT_EQ(busyCalls, 3);
    // Off keeps the image; back to the same type reads nothing.
    display().wood = 0;
    renderer->paintScreen(1000, 600);
    display().wood = 2;
    renderer->paintScreen(1000, 600);
    EXPECT_EQ(busyCalls, 3);
}

TEST_F(Rendering, WoodWithoutAnImagePaintsNoWood)
{
    // Cell of fret 2 beside its inlay-free middle row, away from strings and markers.
    doc.setMode(ModeChordSearch);
    doc.setHideUnselected(true);
    auto cellPixel = [&](const ScreenFrame& frame) {
        // The sample row runs midway between the first two strings, and x = 200 lies between the
        // frets at 152 and 228, so neither a string nor a fret covers the pixel.
        const int y = ScreenPlacement::BandHeight + (frame.layout.stringY[0] + frame.layout.stringY[1]) / 2;
        return frame.picture.pixelColor(200, y);
    };
    const QColor background = colour(ColourTable::FretboardBackground);
    display().wood = 0;
    EXPECT_EQ(cellPixel(renderer->paintScreen(1000, 600)), background);
    display().wood = 1;
    const QColor wood1 = cellPixel(renderer->paintScreen(1000, 600));
    // No image exists for type 9. This differs from type 0: the pixel then shows the surround
    // instead of the plain background.
    display().wood = 9;
    const QColor none = cellPixel(renderer->paintScreen(1000, 600));
    // The count is taken after the first paint with type 9, so the next paint tests whether a
    // failed lookup is remembered.
    const int calls = busyCalls;
    renderer->paintScreen(1000, 600);
    EXPECT_EQ(busyCalls, calls) << "the type without an image is not read again";
    // The renderer leaves the user's choice alone even though it cannot paint it.
    EXPECT_EQ(display().wood, 9);
    // With graphical frets the surround shows through where the wood would be.
    EXPECT_NE(none, background);
    EXPECT_NE(none, wood1);
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST_F(Rendering, DamagedImageWarnsOnceAndTheBoardIsStillDrawn)
{
    const std::string path = imagesFolder() + "surround.jpg";
    const std::string bytes = readFileBytes(path);
    // Half of the file keeps the header, so the image can be opened and decoding fails only later,
    // which leads to a warning and not to a missing image.
    writeFileBytes(path, bytes.substr(0, bytes.size() / 2));
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    // The second paint must add no message, which the count of 1 below confirms.
    renderer->paintScreen(1000, 600);
    EXPECT_TRUE(frame.painted);
    EXPECT_EQ(prompt.messageCount, 1);
    EXPECT_EQ(prompt.lastTitle, "JPEG Error");
}

TEST_F(Rendering, ImagesDecodedAheadPaintTheSameBoardAndWarnOnTheirPaint)
{
    const int startWood = display().wood;
    const QImage decodedInPaint = renderer->paintScreen(1000, 600).picture;
    // The three rounds cover a wood that stays the same, one that changes to another type after
    // the early decoding, and one that is switched off.
    for (int wood : {startWood, 2, 0}) {
        SCOPED_TRACE(wood);
        // Each round goes back to the starting wood, since otherwise the early decoding would use
        // the type left over from the round before.
        display().wood = startWood;
        // Both renderers are new in each round. One that had painted before would already hold its
        // images, and the two ways of loading would not be compared.
        FretboardRenderer inPaint(doc, prompt, QGuiApplication::font());
        FretboardRenderer ahead(doc, prompt, QGuiApplication::font());
        ahead.decodeImagesAhead();
        // The wood may change before the first paint.
        display().wood = wood;
        EXPECT_EQ(ahead.paintScreen(1000, 600).picture, inPaint.paintScreen(1000, 600).picture);
    }
    display().wood = startWood;
    EXPECT_EQ(renderer->paintScreen(1000, 600).picture, decodedInPaint);
    EXPECT_EQ(prompt.messageCount, 0);

    const std::string path = imagesFolder() + "nut.jpg";
    const std::string bytes = readFileBytes(path);
    writeFileBytes(path, bytes.substr(0, bytes.size() / 2));
    // The file was damaged after the other renderers had read it, so a new one is needed to meet
    // the damage. Decoding ahead and two paints together may produce just one message.
    FretboardRenderer damaged(doc, prompt, QGuiApplication::font());
    damaged.decodeImagesAhead();
    EXPECT_TRUE(damaged.paintScreen(1000, 600).painted);
    damaged.paintScreen(1000, 600);
    EXPECT_EQ(prompt.messageCount, 1);
    EXPECT_EQ(prompt.lastTitle, "JPEG Error");
}

TEST_F(Rendering, EveryDamagedImageIsNamedInOneMessage)
{
    const char* names[] = {"surround.jpg", "nut.jpg", "fret.jpg", "inlay.jpg", "string.jpg", "woundstring.jpg"};
    for (const char* name : names) {
        const std::string path = imagesFolder() + name;
        const std::string bytes = readFileBytes(path);
        writeFileBytes(path, bytes.substr(0, bytes.size() / 2));
    }
    ASSERT_TRUE(renderer->paintScreen(1000, 600).painted);
    EXPECT_EQ(prompt.messageCount, 1);
    EXPECT_EQ(prompt.lastTitle, "JPEG Error");
    // The single message must hold the full path of each damaged file followed by a colon, so a
    // user can tell which files to replace.
    for (const char* name : names)
        EXPECT_NE(prompt.lastText.find(imagesFolder() + name + ": "), std::string::npos) << prompt.lastText;
}

TEST_F(Rendering, MissingImagesLeaveTheirElementsUnpainted)
{
    // The folder is emptied before the first paint, so no image can come from memory. A missing
    // file is not an error and brings no message, unlike a damaged one.
    removeAll(imagesFolder());
    ScreenFrame frame = renderer->paintScreen(1000, 600);
    ASSERT_TRUE(frame.painted);
    EXPECT_EQ(prompt.messageCount, 0);
    const QColor background = colour(ColourTable::FretboardBackground);
    // The nut, between two strings; and the strings themselves.
    const int between = ScreenPlacement::BandHeight + (frame.layout.stringY[0] + frame.layout.stringY[1]) / 2;
    // x = 64 is inside the nut. The first sample would show the nut's image, and the second, on
    // the third string's row, would show a string; both must be plain background.
    EXPECT_EQ(frame.picture.pixelColor(64, between), background);
    EXPECT_EQ(frame.picture.pixelColor(64, ScreenPlacement::BandHeight + frame.layout.stringY[2]), background);
    EXPECT_FALSE(frame.regions.empty());
}

TEST_F(Rendering, EachModeDrawsWhatItCanWithoutAScaleOrAChord)
{
    struct Case {
        const char* emptied;
        int mode;
        bool markers;
    };
    // Markers vanish only where the mode needs the emptied list: chord mode without chords and
    // scale mode without scales. The search modes still have markers when the chords are gone.
    const Case cases[] = {
        {"chords", ModeScales, true},      {"chords", ModeChords, false},
        {"chords", ModeScaleSearch, true}, {"chords", ModeChordSearch, true},
        {"scales", ModeScales, false},     {"scales", ModeChords, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emptied) + " emptied, mode " + std::to_string(c.mode));
        // The round before left one list empty, so both are loaded again, and the document is told
        // before the next list is cleared.
        ASSERT_TRUE(data.app.chords.load());
        ASSERT_TRUE(data.app.scales.load());
        doc.replaceData(DocumentChange::ChordList | DocumentChange::ScaleList);
        if (std::string(c.emptied) == "chords")
            data.app.chords.clearRecords();
        else
            data.app.scales.clearRecords();
        // The document has to hear of the change before the mode is set and the board painted, or
        // it could go on working with records that no longer exist.
        doc.replaceData(DocumentChange::ChordList | DocumentChange::ScaleList);
        doc.setMode(c.mode);
        ScreenFrame frame = renderer->paintScreen(1000, 600);
        EXPECT_TRUE(frame.painted) << "the strings and frets are drawn";
        EXPECT_EQ(!frame.regions.empty(), c.markers);
    }
}

TEST_F(Rendering, IncompleteDocumentOnlyFillsTheBackground)
{
    // An empty key list leaves no key: nothing can be worked out.
    data.app.keys.clearRecords();
    doc.replaceData(DocumentChange::ChordList | DocumentChange::KeyList);
    // A chord is still selected, so the refusal to paint below comes from the missing key alone.
    ASSERT_NE(doc.currentChord(), nullptr);
    EXPECT_FALSE(renderer->paintScreen(1000, 600).painted);
}

namespace {

// An A4 page at 300 dpi, white like paper.
QImage paperPage(int dpi = 300)
{
    // At 300 dpi the page is 210 / 25.4 * 300 = 2480 pixels wide and 3508 high. The dots per
    // metre, 300 / 0.0254 = 11811, tell a painter the resolution; without them it would not see a
    // 300 dpi device.
    const double inch = 0.0254;
    QImage page(int(210 / 25.4 * dpi + 0.5), int(297 / 25.4 * dpi + 0.5), QImage::Format_RGB32);
    page.setDotsPerMeterX(int(dpi / inch + 0.5));
    page.setDotsPerMeterY(int(dpi / inch + 0.5));
    page.fill(Qt::white);
    return page;
}

} // namespace

// Every print goes onto a new white page, so pages printed before and after a change of settings
// can be compared without traces of each other.
struct Paper : RenderFixture {
    QImage print(int dpi = 300)
    {
        QImage page = paperPage(dpi);
        QPainter painter(&page);
        renderer->paintPaper(painter, 1000);
        return page;
    }
};

TEST_F(Paper, StyleSwitchesOffTheImagesOnWhiteAndKeepsTheRest)
{
    // Each setting gets a value that shows whether paper overrides it or takes it over: 4 inlays
    // must become 1 and wood 3 must become 0, while the label and left-handed settings must come
    // through.
    DisplayRecord& screen = display();
    screen.displayStyle = StyleGraphical;
    screen.inlays = 4;
    screen.wood = 3;
    screen.fretNumbers = 0;
    screen.graphicalFrets = 1;
    screen.graphicalStrings = 1;
    screen.monochromeNotes = 1;
    screen.notesOverFrets = 1;
    screen.noteLabels = LabelNoteNames;
    screen.leftHanded = 1;
    const PaintStyle style = paperStyle(doc);
    EXPECT_EQ(style.background, 0x00FFFFFFu);
    EXPECT_EQ(screenStyle(doc).background, ColourTable::Defaults[ColourTable::FretboardBackground]);
    const DisplayRecord& paper = style.display;
    // Pointers to members let one loop check all the fields, and the name tells which one failed.
    struct Field {
        const char* name;
        std::int32_t DisplayRecord::*field;
        std::int32_t expected;
    };
    for (const Field& f : {Field{"inlays", &DisplayRecord::inlays, 1}, Field{"wood", &DisplayRecord::wood, 0},
                           Field{"graphicalFrets", &DisplayRecord::graphicalFrets, 0},
                           Field{"graphicalStrings", &DisplayRecord::graphicalStrings, 0},
                           Field{"displayStyle", &DisplayRecord::displayStyle, StyleGraphical},
                           Field{"fretNumbers", &DisplayRecord::fretNumbers, 0},
                           Field{"monochromeNotes", &DisplayRecord::monochromeNotes, 1},
                           Field{"notesOverFrets", &DisplayRecord::notesOverFrets, 1},
                           Field{"noteLabels", &DisplayRecord::noteLabels, LabelNoteNames},
                           Field{"leftHanded", &DisplayRecord::leftHanded, 1}})
        EXPECT_EQ(paper.*f.field, f.expected) << f.name;
}

TEST_F(Paper, PrintIsPlainBlackAndGreyOnWhite)
{
    const DisplayRecord before = display();
    const QImage page = print();
    // Graphical board, colour notes, wood and inlays are set, yet the page
    // holds no colour.
    EXPECT_EQ(countPixels(page, page.rect(), [](const QColor& c) { return c.red() != c.green() || c.green() != c.blue(); }),
              0);
    const PaperPlacement placement = PaperPlacement::forPage(1000, 6, page.width(), 300, 300);
    // The rectangle is left, top, right, bottom. The margins are 150 pixels on both sides, as 2480
    // - 150 = 2330, and the QRect below has the size 2180 by 545 from the same corners.
    EXPECT_EQ(placement.board, (BoardRect{150, 450, 2330, 995}));
    const QRect board(150, 450, 2180, 545);
    EXPECT_GT(countPixels(page, board, isDark), 10000);
    // Nothing above the information lines, nothing below the board.
    EXPECT_EQ(countPixels(page, QRect(0, 0, page.width(), 220), isDark), 0);
    EXPECT_EQ(countPixels(page, QRect(0, 1000, page.width(), 400), isDark), 0);
    // Settings and the background colour are as they were.
    EXPECT_EQ(std::memcmp(&before, &display(), sizeof before), 0);
    EXPECT_EQ(data.app.colours.colour(ColourTable::FretboardBackground), ColourTable::Defaults[0]);
}

TEST_F(Paper, PrintingLeavesTheSettingsAndTheScreenAsTheyWere)
{
    display().leftHanded = 1;
    display().monochromeNotes = 1;
    // A background that is neither white nor the default makes it visible if printing leaves its
    // white behind or puts back the default.
    data.app.colours.setEntry(ColourTable::FretboardBackground, makeColour(0x20, 0x40, 0x60));
    const DisplayRecord display0 = display();
    const ColourTable::Values colours0 = data.app.colours.values();
    // The screen is painted before and after the print by the same renderer, so a change that
    // printing made to the renderer's own state would show as well.
    const QImage screen0 = renderer->paintScreen(1000, 600).captured.toImage();

    const QImage page = print();
    // The page is white behind the board although the screen's is not.
    EXPECT_EQ(page.pixelColor(1200, 460), QColor(Qt::white));

    EXPECT_EQ(std::memcmp(&display0, &display(), sizeof display0), 0);
    EXPECT_EQ(data.app.colours.values(), colours0);
    EXPECT_EQ(data.app.colours.colour(ColourTable::FretboardBackground), makeColour(0x20, 0x40, 0x60));
    EXPECT_EQ(renderer->paintScreen(1000, 600).captured.toImage(), screen0);
}

TEST_F(Paper, SearchModesPrintTheCaptionButNoNotesOrLines)
{
    const QImage scales = print();
    doc.setMode(ModeScaleSearch);
    doc.toggleNoteSelected(3);
    const QImage search = print();
    // The band lies between rows 225 and 449, just above the board's top at 450. The lines are
    // sought at its left and the caption at its right, so one can vanish without affecting the
    // other.
    const QRect lines(150, 225, 1000, 225);
    const QRect caption(1500, 225, 830, 225);
    const QRect leftMargin(0, 450, 300, 545); // the open-string markers
    EXPECT_GT(countPixels(scales, lines, isDark), 1000);
    EXPECT_EQ(countPixels(search, lines, isDark), 0);
    EXPECT_GT(countPixels(search, caption, isDark), 1000);
    // The two pages are compared with a margin of 500 pixels, so other dark pixels in this strip
    // do not matter as long as the markers are gone.
    EXPECT_GT(countPixels(scales, leftMargin, isDark), countPixels(search, leftMargin, isDark) + 500);
}

TEST_F(Paper, LeftHandedMovesTheOpenStringsToTheRightMargin)
{
    // The board {305, 2317} mirrored in its rectangle {150, 2330} spans
    // {163, 2175}; the open strings move from x = 228 to 2252.
    const QRect leftOfBoard(0, 560, 160, 420);
    // Mirroring in {150, 2330} turns x into 150 + 2330 - x, so 228 becomes 2252, which lies in
    // this strip of 2200 to 2299. The strip of 180 to 279 holds the unmirrored position.
    const QRect rightOpenStrings(2200, 560, 100, 420);
    const QRect leftOpenStrings(180, 560, 100, 420);
    const QImage right = print();
    display().leftHanded = 1;
    const QImage left = print();
    EXPECT_GT(countPixels(right, leftOpenStrings, isDark), 500);
    EXPECT_GT(countPixels(left, rightOpenStrings, isDark), 500);
    EXPECT_EQ(countPixels(left, leftOfBoard, isDark), 0);
}

TEST_F(Paper, FixedSizesFollowTheResolution)
{
    // The caption at 600 dpi is about twice as tall as at 300 dpi.
    auto captionHeight = [](const QImage& page, int dpi) {
        // Only the right half of the page is searched, which leaves out the information lines at
        // the left, and only from 0.75 to 1.5 inches down: rows 225 to 449 at 300 dpi. A page
        // without a caption gives 0 and fails the check on the height.
        int top = -1, bottom = -1;
        for (int y = dpi * 3 / 4; y < dpi * 3 / 2; ++y)
            for (int x = page.width() / 2; x < page.width(); ++x)
                if (isDark(page.pixelColor(x, y))) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return bottom - top;
    };
    const int at300 = captionHeight(print(300), 300);
    const int at600 = captionHeight(print(600), 600);
    EXPECT_GT(at300, 40);
    // A fifth of the smaller height is allowed for rounding and font hinting: a caption of 50 rows
    // at 300 dpi may have 90 to 110 at 600.
    EXPECT_NEAR(at600, 2 * at300, at300 / 5);
}

TEST_F(Paper, PdfWriterReceivesThePage)
{
    const std::string path = data.dir.path() + "page.pdf";
    {
        // The inner block matters: the painter is destroyed first and the writer after it, so the
        // document is complete on disk before it is read below.
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        renderer->paintPaper(painter, 1000);
    }
    const std::string bytes = readFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_GT(bytes.size(), 2000u);
    // The page holds the band's caption and lines as text.
    const std::string text = pdfText(path);
    // Finding these strings shows that the text was written as text, not as a picture of it, and
    // that the PDF carries the document's current instrument, tuning and key.
    for (const char* line : {"- Scales -", "Instrument : Guitar (6 String)", "Tuning : Standard (E-A-D-G-B-E)",
                             "Key : A Major (A-B-C#-D-E-F#-G#)"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " not in:\n" << text;
}
