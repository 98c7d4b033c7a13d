/*
 * Saves fretboard pictures as JPEG files and reads them back to check size, colour, quality and
 * error messages. `Board` paints the built-in data once; its captured picture goes through
 * `saveFretboard` with the save options and a `JpegFile`, whose complaints end up in the scripted
 * prompt. JPEG loses detail, so pictures are compared within a tolerance, and bytes only between
 * two files or by their number. The grey weights are tested on flat pictures without a board, so
 * the expected value can be worked out by hand.
 */
#include "GuiTestApp.h"
#include "core/DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "render/FretboardExport.h"
#include "render/FretboardRenderer.h"
#include "support/ScriptedPrompt.h"

#include <QFontDatabase>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The base class is built first, so `app`, `prompt` and `dir` exist before the document, and the
// document before the renderer that draws it. Keep the members in this order.
struct Board : DefaultData {
    FretboardDoc doc{app};
    FretboardRenderer renderer;
    ScreenFrame frame;

    Board() : renderer((ensureGuiApp(), doc), prompt, QFontDatabase::systemFont(QFontDatabase::GeneralFont))
    {
        app.colours.loadColourTable(false);
        doc.replaceData();
        doc.setViewReady();
        doc.respellScale();
        // Painting comes last, when the document is filled and its scale spelled. Tests save this
        // one capture and never repaint.
        frame = renderer.paintScreen(1000, 600);
    }
};

// Average difference per colour channel, from 0 to 255: pictures that differ by 3 in red alone
// give 1.0. `a` must not be empty and `b` must be at least as large.
double meanChannelDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y);
            QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * a.width() * a.height());
}

} // namespace

TEST(Export, SavedJpegMatchesTheCapturedPicture)
{
    Board b;
    ASSERT_FALSE(b.frame.captured.empty());
    JpegFile jpeg(b.prompt);
    std::string path = b.dir.path() + "Saved/board.jpg";
    ASSERT_TRUE(saveFretboard(b.frame.captured, path, SaveOptions{0, false}, jpeg));
    QImage saved(QString::fromStdString(path));
    ASSERT_EQ(saved.width(), 808);
    ASSERT_EQ(saved.height(), 251);
    // Both pictures are brought to one pixel format first, so that only the colours are compared.
    QImage captured = b.frame.captured.toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(meanChannelDifference(saved.convertToFormat(QImage::Format_RGB32), captured), 3.0);

    // A second save without a repaint writes the same file.
    std::string again = b.dir.path() + "Saved/again.jpg";
    saveFretboard(b.frame.captured, again, SaveOptions{0, false}, jpeg);
    EXPECT_EQ(readFileBytes(path), readFileBytes(again));
}

TEST(Export, GreyscaleHasThreeEqualChannels)
{
    Board b;
    JpegFile jpeg(b.prompt);
    std::string path = b.dir.path() + "grey.jpg";
    ASSERT_TRUE(saveFretboard(b.frame.captured, path, SaveOptions{15, true}, jpeg));
    QImage saved(QString::fromStdString(path));
    ASSERT_FALSE(saved.isNull());
    EXPECT_NE(saved.format(), QImage::Format_Grayscale8) << "still a three-component JPEG";
    int unequal = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            QRgb p = saved.pixel(x, y);
            // Decoding may round the channels slightly apart, so a difference of up to 2 still
            // counts as grey.
            unequal += std::max({std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p))}) > 2;
        }
    EXPECT_EQ(unequal, 0);
}

TEST(Export, GreyscaleSaveWeighsRedGreenAndBlue)
{
    // A saved grey is trunc(0.299 red + 0.587 green + 0.114 blue); at
    // quality 100 a flat picture comes back within one step of it.
    struct Case {
        const char* name;
        QColor colour;
        int grey;
    };
    const Case cases[] = {
        {"red", QColor(255, 0, 0), 76},     // trunc(76.245)
        {"green", QColor(0, 255, 0), 149},  // trunc(149.685)
        {"blue", QColor(0, 0, 255), 29},    // trunc(29.07)
        {"mixed", QColor(10, 100, 200), 84}, // trunc(2.99 + 58.7 + 22.8)
    };
    ensureGuiApp();
    TempDir dir;
    ScriptedPrompt prompt;
    JpegFile jpeg(prompt);
    for (const Case& c : cases) {
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(c.colour);
        const std::string path = dir.path() + c.name + ".jpg";
        // The picture is wrapped directly, without a renderer, so nothing but the save can change
        // its colour.
        ASSERT_TRUE(saveFretboard(CapturedImage(picture), path, SaveOptions{0, true}, jpeg)) << c.name;
        const PixelBuffer saved = jpeg.readJpegFile(path);
        // Three bytes for each pixel with no padding between rows: 16 x 8 x 3 = 384, even for a
        // grey picture.
        ASSERT_EQ(saved.bytes.size(), 16u * 8u * 3u) << c.name;
        for (std::size_t i = 0; i < saved.bytes.size(); ++i)
            ASSERT_NEAR(saved.bytes[i], c.grey, 1) << c.name << " byte " << i;
    }
}

TEST(Export, QualityFollowsCompression)
{
    // Quality is 100 minus the compression, so 15 gives 85.
    EXPECT_EQ(jpegQuality(SaveOptions{0, false}), 100);
    EXPECT_EQ(jpegQuality(SaveOptions{15, false}), 85);
    EXPECT_EQ(jpegQuality(SaveOptions{100, false}), 0);
    // Quality 0 is raised to 1 by the library: the file is still written.
    Board b;
    JpegFile jpeg(b.prompt);
    std::string rough = b.dir.path() + "rough.jpg";
    std::string fine = b.dir.path() + "fine.jpg";
    saveFretboard(b.frame.captured, rough, SaveOptions{100, false}, jpeg);
    saveFretboard(b.frame.captured, fine, SaveOptions{0, false}, jpeg);
    QImage roughImage(QString::fromStdString(rough));
    ASSERT_EQ(roughImage.size(), QSize(808, 251));
    EXPECT_LT(readFileBytes(rough).size(), readFileBytes(fine).size());
}

TEST(Export, NothingCapturedWritesNothingAndUnwritablePathsAreReported)
{
    Board b;
    JpegFile jpeg(b.prompt);
    // False means there was no picture to save, and no file content appears.
    EXPECT_FALSE(saveFretboard(CapturedImage(), b.dir.path() + "none.jpg", SaveOptions{}, jpeg));
    EXPECT_TRUE(readFileBytes(b.dir.path() + "none.jpg").empty());

    std::string bad = b.dir.path() + "no/such/folder.jpg";
    // The result is still true here: it does not tell whether the file was written. A failed open
    // is reported through the prompt alone, with the full path.
    EXPECT_TRUE(saveFretboard(b.frame.captured, bad, SaveOptions{}, jpeg));
    EXPECT_EQ(b.prompt.lastText, "JpegFile :\nCan't open " + bad + "\n");
}
