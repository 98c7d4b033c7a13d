/*
 * Writes small JPEG files into a temporary folder and reads them back through JpegFile, either as
 * a PixelBuffer or as a QImage for the painter. Most inputs come from a computed gradient whose
 * corners differ, so flipped rows or exchanged channels are noticed; others are cut, patched or
 * replaced on disk before reading. The scripted prompt keeps the messages, which separates
 * failures that must be reported from those that must stay silent. The buffer helpers are tested
 * on a few bytes without any file.
 */
#include "GuiTestApp.h"
#include "render/JpegFile.h"
#include "support/FifoReader.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <jpeglib.h>

namespace {

// A gradient with a distinct colour in every corner, in library layout.
PixelBuffer gradient(int width, int height)
{
    // Red grows to the right and green downwards, while blue stays at 128: the top right is (255,
    // 0, 128) and the bottom left (0, 255, 128). Both sizes must be at least 2, because the steps
    // divide by width - 1 and height - 1.
    PixelBuffer b;
    b.width = width;
    b.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            b.bytes.push_back(static_cast<std::uint8_t>(255 * x / (width - 1)));
            b.bytes.push_back(static_cast<std::uint8_t>(255 * y / (height - 1)));
            b.bytes.push_back(128);
        }
    return b;
}

// A one-component JPEG written straight through the library.
void writeGreyJpeg(const std::string& path, int width, int height)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error handler must be in place before the compressor is created, since creating it can
    // already report an error.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so that is set first. Grey input makes the
    // library write a single component.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(width);
    // jpeg_write_scanlines moves next_scanline on, which is what ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<JSAMPLE>(x * 255 / (width - 1));
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Finishing writes out the last buffered bytes, so the file may be closed only afterwards.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// Members are built in the order of declaration, so the prompt has to stand before the JpegFile
// that is constructed with it.
struct Jpeg : ::testing::Test {
    TempDir dir;
    ScriptedPrompt prompt;
    JpegFile jpeg{prompt};

    // A failed write marks the test as failed but still returns the path, so the call can be
    // nested directly in a read.
    std::string written(const char* name, const PixelBuffer& b, int quality = 95)
    {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(jpeg.writeJpegFile(path, b.bytes.data(), b.width, b.height, quality));
        return path;
    }
};

// The loop runs over the length of the first buffer, so the second must be at least as long;
// callers compare the sizes beforehand.
int maxDifference(const PixelBuffer& a, const PixelBuffer& b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.bytes.size(); ++i)
        worst = std::max(worst, std::abs(int(a.bytes[i]) - int(b.bytes[i])));
    return worst;
}

} // namespace

TEST_F(Jpeg, RoundTripKeepsSizeOrientationAndColours)
{
    const PixelBuffer original = gradient(40, 24);
    PixelBuffer back = jpeg.readJpegFile(written("round.jpg", original, 100));
    ASSERT_EQ(back.width, 40);
    ASSERT_EQ(back.height, 24);
    ASSERT_EQ(back.bytes.size(), original.bytes.size());
    // JPEG loses detail even at quality 100, so 12 levels are allowed. Flipped rows or swapped
    // channels would be off by far more.
    EXPECT_LE(maxDifference(original, back), 12);
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST_F(Jpeg, QualityOutsideTheRangeIsClamped)
{
    const PixelBuffer original = gradient(16, 16);
    // 100 - 100 = 0: the library raises it to 1 and still writes a file.
    for (int quality : {0, -5, 150}) {
        // The same file is written again in each round. A write that failed would be noticed in
        // written(), even though an older file could still be read.
        PixelBuffer back = jpeg.readJpegFile(written("clamped.jpg", original, quality));
        EXPECT_EQ(back.width, 16) << quality;
    }
}

TEST_F(Jpeg, GreyscaleFileGivesThreeEqualChannels)
{
    const std::string path = dir.path() + "grey.jpg";
    writeGreyJpeg(path, 32, 8);
    PixelBuffer grey = jpeg.readJpegFile(path);
    ASSERT_EQ(grey.width, 32);
    ASSERT_EQ(grey.bytes.size(), 32u * 8u * 3u);
    for (std::size_t i = 0; i < grey.bytes.size(); i += 3) {
        EXPECT_EQ(grey.bytes[i], grey.bytes[i + 1]);
        EXPECT_EQ(grey.bytes[i], grey.bytes[i + 2]);
    }
    // Index 31 * 3 is the last pixel of the first row; it must be lighter than the first pixel, as
    // the grey ramp rises to the right.
    EXPECT_GT(grey.bytes[31 * 3], grey.bytes[0]);
}

TEST_F(Jpeg, MissingFileGivesNothingAndNoMessage)
{
    PixelBuffer none = jpeg.readJpegFile(dir.path() + "absent.jpg");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST_F(Jpeg, FileThatIsNoJpegGivesNothingAndNoMessage)
{
    const std::string path = dir.path() + "text.jpg";
    writeFileBytes(path, "this is not a picture");
    EXPECT_TRUE(jpeg.readJpegFile(path).empty());
    writeFileBytes(path, "");
    EXPECT_TRUE(jpeg.readJpegFile(path).empty());
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST_F(Jpeg, TruncatedFileWarnsOnceAndIsStillUsed)
{
    const std::string path = written("cut.jpg", gradient(64, 64));
    const std::string bytes = readFileBytes(path);
    // Two thirds of the bytes include the header, so the full size of 64 x 64 is known and only
    // part of the picture data is missing.
    writeFileBytes(path, bytes.substr(0, bytes.size() * 2 / 3));
    PixelBuffer image = jpeg.readJpegFile(path);
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 64);
    EXPECT_EQ(prompt.messageCount, 1);
    EXPECT_EQ(prompt.lastTitle, "JPEG Error");
    // Searching backwards from position 0 can only match at the start, so the message must begin
    // with the path.
    EXPECT_EQ(prompt.lastText.rfind(path + ": ", 0), 0u) << prompt.lastText;
}

TEST_F(Jpeg, HugeDeclaredSizeIsRefusedNamingTheFileAndTheLimit)
{
    // A damaged header claiming 60000 x 60000 pixels (10 GB decoded).
    const std::string path = written("huge.jpg", gradient(8, 8));
    std::string bytes = readFileBytes(path);
    // FF C0 starts the baseline frame header. After the marker come two bytes of length and one of
    // precision, so the height is at offset 5 and the width at offset 7, high byte first: 0xEA60
    // is 60000.
    const std::size_t sof = bytes.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    for (std::size_t at : {sof + 5, sof + 7}) {
        bytes[at] = char(0xEA);
        bytes[at + 1] = char(0x60);
    }
    writeFileBytes(path, bytes);
    EXPECT_TRUE(jpeg.readJpegFile(path).empty());
    EXPECT_EQ(prompt.lastText, "Cannot read " + path + ": the image is larger than 178956970 pixels");
    EXPECT_EQ(prompt.lastIcon, Prompt::Icon::Stop);
}

TEST_F(Jpeg, UnwritableOutputIsReportedWithThePath)
{
    const PixelBuffer b = gradient(8, 8);
    const std::string path = dir.path() + "no-such-folder/out.jpg";
    EXPECT_FALSE(jpeg.writeJpegFile(path, b.bytes.data(), 8, 8, 85));
    EXPECT_EQ(prompt.messageCount, 1);
    EXPECT_EQ(prompt.lastText, "JpegFile :\nCan't open " + path + "\n");
}

TEST_F(Jpeg, AFailedWriteKeepsTheOldFileWholeAndLeavesNoTemporary)
{
    const std::string path = written("board.jpg", gradient(8, 8));
    const std::string before = readFileBytes(path);
    const PixelBuffer large = gradient(300, 200);
    {
        // The limit leaves room for 100 bytes more than the old file, so the larger picture can be
        // begun but not completed. It ends with the block, before the folder is examined.
        FileSizeLimit full(before.size() + 100);
        EXPECT_FALSE(jpeg.writeJpegFile(path, large.bytes.data(), large.width, large.height, 100));
    }
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_EQ(prompt.lastText, "JpegFile :\nCan't open " + path + "\n");
    // Exactly one regular file may remain, the old board.jpg with its bytes unchanged.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "a temporary file was left";
}

TEST_F(Jpeg, WritingNothingFailsQuietly)
{
    // A null pointer or a zero size is refused with false and without a message, unlike a path
    // that cannot be opened.
    const PixelBuffer b = gradient(8, 8);
    EXPECT_FALSE(jpeg.writeJpegFile(dir.path() + "a.jpg", nullptr, 8, 8, 85));
    EXPECT_FALSE(jpeg.writeJpegFile(dir.path() + "a.jpg", b.bytes.data(), 0, 8, 85));
    EXPECT_FALSE(jpeg.writeJpegFile(dir.path() + "a.jpg", b.bytes.data(), 8, 0, 85));
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST(JpegBuffers, FlipRowsExchangesRowsFromTheOutside)
{
    // The second argument is the length of a row in bytes and the third the number of rows. One
    // row stays as it is, an odd count keeps its middle row, and an even count exchanges them all.
    std::vector<std::uint8_t> one{1, 2, 3};
    EXPECT_TRUE(JpegFile::flipRows(one.data(), 3, 1));
    EXPECT_EQ(one, (std::vector<std::uint8_t>{1, 2, 3}));
    std::vector<std::uint8_t> three{1, 1, 2, 2, 3, 3};
    EXPECT_TRUE(JpegFile::flipRows(three.data(), 2, 3));
    EXPECT_EQ(three, (std::vector<std::uint8_t>{3, 3, 2, 2, 1, 1}));
    std::vector<std::uint8_t> four{1, 2, 3, 4};
    EXPECT_TRUE(JpegFile::flipRows(four.data(), 1, 4));
    EXPECT_EQ(four, (std::vector<std::uint8_t>{4, 3, 2, 1}));
    EXPECT_FALSE(JpegFile::flipRows(nullptr, 3, 2));
}

TEST(JpegBuffers, SwapRedBlueTurnsEveryPixel)
{
    // Here the width counts pixels of three bytes, not bytes as in flipRows: two pixels make six
    // bytes, and the middle byte of each stays.
    std::vector<std::uint8_t> pixels{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(JpegFile::swapRedBlue(pixels.data(), 2, 1));
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));
    EXPECT_FALSE(JpegFile::swapRedBlue(nullptr, 2, 1));
}

TEST(JpegBuffers, MakeGreyscaleWeighsRedGreenBlue)
{
    struct Case {
        std::uint8_t r, g, b, grey;
    };
    // The fraction is cut off, not rounded: pure green gives 255 * 0.587 = 149.685 and must become
    // 149, where rounding would give 150.
    const Case cases[] = {
        {255, 0, 0, 76},      // trunc(76.245)
        {0, 255, 0, 149},     // trunc(149.685)
        {0, 0, 255, 29},      // trunc(29.07)
        {255, 255, 255, 255}, // exactly 255.0 in double precision
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> pixel{c.r, c.g, c.b};
        EXPECT_TRUE(JpegFile::makeGreyscale(pixel.data(), 1, 1));
        EXPECT_EQ(pixel, (std::vector<std::uint8_t>{c.grey, c.grey, c.grey})) << int(c.r) << "," << int(c.g) << ","
                                                                                 << int(c.b);
    }
    EXPECT_FALSE(JpegFile::makeGreyscale(nullptr, 1, 1));
}

TEST_F(Jpeg, LoadImageFileGivesTheDecodedPixelsAsAnOpaqueRasterForThePainter)
{
    ensureGuiApp();
    written("colour.jpg", gradient(37, 21), 90); // odd sizes: no row padding assumed
    writeGreyJpeg(dir.path() + "grey.jpg", 33, 9);
    for (const char* name : {"colour.jpg", "grey.jpg"}) {
        const PixelBuffer decoded = jpeg.readJpegFile(dir.path() + name);
        const QImage raster = jpeg.loadImageFile(dir.path(), name);
        // The format is checked before the rows are read as QRgb words, which is valid only for 32
        // bits per pixel.
        ASSERT_EQ(raster.format(), QImage::Format_RGB32) << name;
        ASSERT_EQ(raster.width(), decoded.width) << name;
        ASSERT_EQ(raster.height(), decoded.height) << name;
        for (int y = 0; y < decoded.height; ++y) {
            // The words as stored: the painter takes the unused byte as is.
            const QRgb* words = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
            for (int x = 0; x < decoded.width; ++x) {
                const std::uint8_t* p = decoded.bytes.data() + (std::size_t(y) * decoded.width + x) * 3;
                // qRgb sets the top byte to 255, so the comparison also demands that the unused
                // byte is filled and the raster counts as opaque.
                ASSERT_EQ(words[x], qRgb(p[0], p[1], p[2])) << name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(Jpeg, LoadImageFileMatchesNamesWithoutRegardToCase)
{
    ensureGuiApp();
    written("wood1.jpg", gradient(40, 24), 100);
    QImage image = jpeg.loadImageFile(dir.path(), "WOOD1.JPG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 24);
    // The top-right corner of the file is red-ish, the bottom-left green-ish.
    const QColor topRight = image.pixelColor(39, 0);
    const QColor bottomLeft = image.pixelColor(0, 23);
    // The limits lie 25 levels from the ends of the range to allow for compression losses, yet a
    // flipped or mirrored image would still fail them.
    EXPECT_GT(topRight.red(), 230);
    EXPECT_LT(topRight.green(), 25);
    EXPECT_LT(bottomLeft.red(), 25);
    EXPECT_GT(bottomLeft.green(), 230);
    EXPECT_NEAR(topRight.blue(), 128, 12);
}

TEST_F(Jpeg, LoadImageFileRefusesAFifoOrAFolderOfTheImageName)
{
    const std::string fifo = dir.path() + "wood1.jpg";
    // Opening a FIFO for reading normally waits until someone opens it for writing. The load must
    // therefore return by itself, without a writer, and give a null image.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() + "wood2.jpg");
    QImage fromFifo;
    EXPECT_TRUE(returnsWithoutAWriter(fifo, [&] { fromFifo = jpeg.loadImageFile(dir.path(), "WOOD1.JPG"); }));
    EXPECT_TRUE(fromFifo.isNull());
    EXPECT_TRUE(jpeg.loadImageFile(dir.path(), "wood2.jpg").isNull());
    EXPECT_EQ(prompt.messageCount, 0);
}

TEST_F(Jpeg, LoadImageFileReadsOnlyJpgNames)
{
    ensureGuiApp();
    // Both files hold valid JPEG data, so only their names can be the reason for the null images.
    written("picture.jpeg", gradient(8, 8));
    written("picture.png", gradient(8, 8));
    EXPECT_TRUE(jpeg.loadImageFile(dir.path(), "picture.jpeg").isNull());
    EXPECT_TRUE(jpeg.loadImageFile(dir.path(), "picture.png").isNull());
    EXPECT_TRUE(jpeg.loadImageFile(dir.path(), "missing.jpg").isNull());
    EXPECT_EQ(prompt.messageCount, 0);
}
