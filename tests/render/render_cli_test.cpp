#include "GuiTestApp.h"
#include "core/CliRunner.h"
#include "render/JpegFile.h"
#include "support/FileSizeLimit.h"
#include "support/PdfPages.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"
#include "support/ScriptedPrompt.h"

#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

struct RenderCli : ::testing::Test {
    TempDir dir;
    void SetUp() override { ensureGuiApp(); }
    CliResult render(const std::vector<std::string>& args)
    {
        std::vector<std::string> all{"render"};
        all.insert(all.end(), args.begin(), args.end());
        return run(all);
    }
    // koramund-cli with an empty environment: no display, no home folder.
    CliResult run(const std::vector<std::string>& args) { return runCliWith({dir.path(), "", "env -i"}, args); }
    std::string out(const char* name) const { return dir.path() + name; }
};

} // namespace

TEST_F(RenderCli, PngOfTheDefaultBoardWithoutAnyEnvironment)
{
    CliResult r = render({"-o", out("board.png")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    QImage image(QString::fromStdString(out("board.png")));
    EXPECT_EQ(image.size(), QSize(808, 251));
}

TEST_F(RenderCli, JpegAtQuality85HasTheCapturedSize)
{
    CliResult r = render({"-o", out("board.jpg"), "--width", "600", "--mode", "chords", "--chord", "Minor 7th",
                          "--key", "D", "--display", "leftHanded=1"});
    EXPECT_EQ(r.status, 0) << r.err;
    ScriptedPrompt prompt;
    PixelBuffer image = JpegFile(prompt).readJpegFile(out("board.jpg"));
    EXPECT_EQ(image.width, 504);
    EXPECT_EQ(image.height, 251);
}

namespace {

// For a client 1000 pixels wide the board image is 808 pixels wide, its
// left margin 57 pixels and the open-string markers sit half a margin left
// of the nut, at x = 29; the first fret lies at x = 152.
constexpr int OpenStringX = 29;
constexpr int FirstFretX = 152;

bool isBlack(QRgb p)
{
    return qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64;
}

// The fill of each open-string marker from the top: down the column of the
// open strings, below the band, every run of pixels other than the
// background is one marker, and its commonest colour (not the black of
// its outline and label) is its fill.
std::vector<QColor> openStringFills(const QImage& picture)
{
    const QRgb background = picture.pixel(OpenStringX, picture.height() - 1);
    std::vector<QColor> fills;
    std::map<QRgb, int> run;
    auto endRun = [&] {
        if (run.empty())
            return;
        auto commonest = std::max_element(run.begin(), run.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
        fills.emplace_back(commonest->first);
        run.clear();
    };
    for (int y = 50; y < picture.height(); ++y) {
        const QRgb p = picture.pixel(OpenStringX, y);
        if (p == background) {
            endRun();
            continue;
        }
        if (!isBlack(p))
            ++run[p];
        else
            run.try_emplace(p, 0);
    }
    endRun();
    return fills;
}

// Black pixels in a column of the board, below the band.
int blackPixels(const QImage& picture, int x)
{
    int count = 0;
    for (int y = 50; y < picture.height(); ++y)
        count += isBlack(picture.pixel(x, y)) ? 1 : 0;
    return count;
}

// The built-in note colours and the search fills.
const QColor ENote(36, 151, 117), ANote(220, 146, 160), BNote(215, 211, 85), DNote(199, 195, 69),
    GNote(20, 135, 101), Selected(255, 255, 255), Unselected(128, 128, 128);

} // namespace

TEST_F(RenderCli, OptionsChangeThePicture)
{
    ASSERT_EQ(render({"-o", out("plain.png")}).status, 0);
    const QImage plain(QString::fromStdString(out("plain.png")));
    ASSERT_EQ(plain.size(), QSize(808, 251));
    // A major on the standard guitar: the open strings E, B, D, A and E
    // carry markers in their note colours; G is not in the scale.
    EXPECT_EQ(openStringFills(plain), (std::vector<QColor>{ENote, BNote, DNote, ANote, ENote}));
    // Graphical frets: the first fret is the fret image, no black line.
    EXPECT_LT(blackPixels(plain, FirstFretX), 40);

    struct Variant {
        std::vector<std::string> options;
        QSize size;
        std::vector<QColor> fills;
    };
    const Variant variants[] = {
        {{"--display", "graphicalFrets=0"}, {808, 251}, {ENote, BNote, DNote, ANote, ENote}},
        // Every pitch class is marked: C, E and G selected, the rest not.
        {{"--mode", "scale-search", "--select", "C,E,G"},
         {808, 251},
         {Selected, Unselected, Selected, Unselected, Unselected, Selected}},
        // The open low E is a selected cell; fret 1 of the first string (F)
        // is not in the scale and shows nothing.
        {{"--cells", "0:0,5:12"}, {808, 251}, {ENote, BNote, DNote, ANote, Selected}},
        // Four strings, G D A E: a board 200 pixels high.
        {{"--instrument", "Bass Guitar"}, {808, 250}, {DNote, ANote, ENote}},
        {{"--tuning", "Drop D"}, {808, 251}, {ENote, BNote, DNote, ANote, DNote}},
        // A minor holds G.
        {{"--scale", "Minor"}, {808, 251}, {ENote, BNote, GNote, DNote, ANote, ENote}},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.options.front() + " " + variant.options[1]);
        std::vector<std::string> args{"render", "-o", out("variant.png")};
        args.insert(args.end(), variant.options.begin(), variant.options.end());
        ASSERT_EQ(run(args).status, 0);
        const QImage changed(QString::fromStdString(out("variant.png")));
        ASSERT_EQ(changed.size(), variant.size);
        EXPECT_EQ(openStringFills(changed), variant.fills);
    }

    // Simple frets: the first fret is a one-pixel black line down the
    // board, with no black beside it.
    ASSERT_EQ(render({"-o", out("simple.png"), "--display", "graphicalFrets=0"}).status, 0);
    const QImage simple(QString::fromStdString(out("simple.png")));
    EXPECT_GT(blackPixels(simple, FirstFretX), 100);
    EXPECT_LT(blackPixels(simple, FirstFretX - 2), 40);
    EXPECT_LT(blackPixels(simple, FirstFretX + 2), 40);

    ASSERT_EQ(render({"-o", out("taller.png"), "--height", "300"}).status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(out("taller.png"))), plain)
        << "the client height only moves the board in the view";
}

TEST_F(RenderCli, DisplayOverridesAreNotSaved)
{
    ASSERT_EQ(render({"-o", out("a.png")}).status, 0);
    const std::string before = readFileBytes(dir.path() + "Config/display.dat");
    ASSERT_EQ(render({"-o", out("b.png"), "--display", "leftHanded=1", "--display", "wood=3"}).status, 0);
    EXPECT_EQ(readFileBytes(dir.path() + "Config/display.dat"), before);
}

namespace {

// Columns of a page picture dark over most of the rows from top to bottom.
std::vector<int> darkColumns(const QImage& page, int top, int bottom)
{
    std::vector<int> columns;
    for (int x = 0; x < page.width(); ++x) {
        int dark = 0;
        for (int y = top; y <= bottom; ++y)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        if (dark > (bottom - top) / 2)
            columns.push_back(x);
    }
    return columns;
}

bool hasNear(const std::vector<int>& values, int wanted)
{
    return std::any_of(values.begin(), values.end(), [wanted](int v) { return std::abs(v - wanted) <= 1; });
}

} // namespace

TEST_F(RenderCli, PdfPageOnA4)
{
    CliResult r = render({"--pdf", out("page.pdf"), "--mode", "chords"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string pdf = readFileBytes(out("page.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // A4 in points.
    EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos);

    const std::string text = pdfText(out("page.pdf"));
    for (const char* line : {"- Chords -", "Instrument : Guitar (6 String)", "Tuning : Standard (E-A-D-G-B-E)",
                             "Chord : A Major (M) 3 Notes (A - C# - E)"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " not in:\n" << text;

    // At 300 dpi on A4 (2480 dots wide) with a client 1000 pixels wide the
    // board's rectangle is one inch narrower than the page: 2180 dots from
    // x = 150, 545 dots high from 1.5 inch (450) down. Inside it the board
    // starts a fourteenth of the width in (155 dots: x = 305), ends 13 dots
    // before the right (2317), and its first fret, after a nut of 37 dots,
    // lies at 342 + trunc(2 x (1975 - 6) / 17.817 + 0.25) = 563. At 72 dpi:
    // 73.2, 556.1 and 135.1 points.
    const QImage page = pdfPicture(out("page.pdf"), 72);
    ASSERT_EQ(page.size(), QSize(595, 842));
    std::vector<int> darkRows;
    for (int y = 0; y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        if (dark > page.width() / 2)
            darkRows.push_back(y);
    }
    ASSERT_GE(darkRows.size(), 2u) << "no board edges";
    const int top = darkRows.front(), bottom = darkRows.back();
    EXPECT_GT(top, 108) << "the board's rectangle starts 1.5 inch down";
    EXPECT_LT(bottom, 108 + 131) << "and is 545 dots high";
    const std::vector<int> columns = darkColumns(page, top, bottom);
    EXPECT_TRUE(hasNear(columns, 73)) << "left edge";
    EXPECT_TRUE(hasNear(columns, 135)) << "first fret";
    EXPECT_TRUE(hasNear(columns, 556)) << "right edge";
    EXPECT_FALSE(hasNear(columns, 36)) << "nothing at the rectangle's own left edge";
}

TEST_F(RenderCli, ADisplayValueOutsideItsFieldsRangeIsRefusedWithTheAllowedValues)
{
    struct Case {
        const char* item;
        const char* message;
    };
    const Case refused[] = {
        {"wood=4", "display field wood takes 0 off, 1..3 wood image 1..3, not 4"},
        {"inlays=0", "display field inlays takes 1 off, 2 type 1, 3 type 2, 4 type 3, not 0"},
        {"displayStyle=3", "display field displayStyle takes 1 Simple, 2 Graphical, not 3"},
        {"noteLabels=0", "display field noteLabels takes 1 note names, 2 degree names, not 0"},
        {"leftHanded=-1", "display field leftHanded takes 1 left-handed, 0 right-handed, not -1"},
        {"fretNumbers=2", "display field fretNumbers takes 1 on, 0 off, not 2"},
    };
    for (const Case& c : refused) {
        const CliResult r = run({"render", "-o", out("x.png"), "--display", c.item});
        EXPECT_EQ(r.status, 2) << c.item;
        EXPECT_EQ(r.err, std::string("koramund-cli: ") + c.message + "\n");
    }
    EXPECT_FALSE(std::ifstream(out("x.png")).good());
    for (const char* item : {"wood=0", "wood=3", "inlays=4", "reserved=-7"})
        EXPECT_EQ(run({"render", "-o", out("x.png"), "--display", item}).status, 0) << item;
}

TEST_F(RenderCli, UnknownNamesAndBadValuesAreUsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {"-o", out("x.png"), "--mode", "arpeggios"},
        {"-o", out("x.png"), "--instrument", "Banjo"},
        {"-o", out("x.png"), "--tuning", "Open Z"},
        {"-o", out("x.png"), "--key", "H"},
        {"-o", out("x.png"), "--scale", "Nonesuch"},
        {"-o", out("x.png"), "--chord", "Nonesuch"},
        {"-o", out("x.png"), "--select", "C,Q"},
        {"-o", out("x.png"), "--cells", "6:0"},
        {"-o", out("x.png"), "--cells", "0:13"},
        {"-o", out("x.png"), "--display", "colourful=1"},
        {"-o", out("x.png"), "--display", "wood=much"},
        {"-o", out("x.png"), "--width", "0"},
        {"-o", out("x.png"), "--width", "wide"},
        {"-o", out("x.png"), "--frobnicate"},
        {"-o", out("x.gif")},
        {},
        {"-o", out("x.png"), "--pdf", out("x.pdf")},
        {"-o", out("x.png"), "--zoom", "0.4"},
        {"-o", out("x.png"), "--zoom", "4.5"},
        {"-o", out("x.png"), "--zoom", "twice"},
        {"-o", out("x.png"), "--zoom", "2", "--fit"},
        {"--pdf", out("x.pdf"), "--fit"},
        {"-o", out("x.png"), "--svg-form", "paper"},
        {"-o", out("x.svg"), "--svg-form", "print"},
        {"-o", out("x.svg"), "--svg-form", "paper", "--zoom", "2"},
        // 12,808 pixels of board at zoom 4.
        {"-o", out("x.png"), "--width", "16000", "--zoom", "4"},
    };
    for (const std::vector<std::string>& c : cases) {
        std::vector<std::string> args{"render"};
        args.insert(args.end(), c.begin(), c.end());
        CliResult r = run(args);
        const std::string shown = c.empty() ? "(none)" : c.back();
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << ": " << r.err;
        EXPECT_EQ(r.err.rfind("koramund-cli: ", 0), 0u) << r.err;
    }
    EXPECT_FALSE(std::ifstream(out("x.png")).good());
    EXPECT_FALSE(std::ifstream(out("x.svg")).good());
}

TEST_F(RenderCli, AFailedWriteKeepsTheOldFileAndSaysWhyOnOneLine)
{
    // Made once at full size, then written again where no file may grow
    // beyond a few hundred bytes, as on a full disk.
    ASSERT_EQ(render({"-o", out("board.png")}).status, 0);
    ASSERT_EQ(render({"-o", out("board.jpg")}).status, 0);
    ASSERT_EQ(render({"--pdf", out("page.pdf")}).status, 0);
    ASSERT_EQ(render({"-o", out("board.svg")}).status, 0);
    struct Case {
        std::vector<std::string> args;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {{"-o", out("board.png"), "--mode", "chords"}, out("board.png"), "File too large"},
        {{"-o", out("board.jpg"), "--mode", "chords"}, out("board.jpg"), "File too large"},
        {{"--pdf", out("page.pdf"), "--mode", "chords"}, out("page.pdf"), "File too large"},
        {{"-o", out("board.svg"), "--mode", "chords"}, out("board.svg"), "File too large"},
        {{"-o", out("board.svg"), "--svg-form", "paper"}, out("board.svg"), "File too large"},
        {{"-o", out("missing/board.jpg")}, out("missing/board.jpg"), "No such file or directory"},
        {{"-o", out("missing/board.png")}, out("missing/board.png"), "No such file or directory"},
        {{"--pdf", out("missing/page.pdf")}, out("missing/page.pdf"), "No such file or directory"},
        {{"-o", out("missing/board.svg")}, out("missing/board.svg"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        const std::string before = readFileBytes(c.path);
        CliResult r;
        {
            FileSizeLimit full(400);
            r = render(c.args);
        }
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, "koramund-cli: cannot write " + c.path + ": " + c.reason + "\n");
        EXPECT_TRUE(readFileBytes(c.path) == before) << c.path << " changed";
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Config", "Images", "Saved", "board.jpg", "board.png", "board.svg",
                                              "page.pdf"}));
}

TEST_F(RenderCli, SvgDrawingsInTheScreenAndThePaperForm)
{
    struct Case {
        std::vector<std::string> options;
        QSize viewBox;
    };
    const Case cases[] = {
        // The picture's size, at the zoom asked for.
        {{}, {808, 251}},
        {{"--svg-form", "screen", "--zoom", "2"}, {1616, 502}},
        {{"--mode", "chord-search", "--select", "C,E,G", "--width", "600"}, {504, 251}},
        // An A4 page's width at 300 dpi, down to half an inch below the board.
        {{"--svg-form", "paper", "--mode", "chords"}, {2480, 1145}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"-o", out("board.SVG")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(args.size() > 2 ? args[2] : "default");
        CliResult r = render(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        QSvgRenderer drawing(QString::fromStdString(out("board.SVG")));
        ASSERT_TRUE(drawing.isValid());
        EXPECT_EQ(drawing.viewBox().size(), c.viewBox);
        EXPECT_NE(readFileBytes(out("board.SVG")).find("</text>"), std::string::npos);
    }
}

TEST_F(RenderCli, TheWholeNeckWithACapo)
{
    // At twelve frets and no capo the picture is the one without the options.
    ASSERT_EQ(render({"-o", out("plain.png")}).status, 0);
    ASSERT_EQ(render({"-o", out("twelve.png"), "--frets", "12"}).status, 0);
    EXPECT_EQ(readFileBytes(out("plain.png")), readFileBytes(out("twelve.png")));

    CliResult r = render({"-o", out("neck.png"), "--frets", "24", "--capo", "3", "--key", "G"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage neck(QString::fromStdString(out("neck.png")));
    EXPECT_EQ(neck.size(), QSize(1208, 251));
    EXPECT_NE(neck, QImage(QString::fromStdString(out("plain.png"))));
    // Fitted to a large view, the longer board still fits it.
    ASSERT_EQ(render({"-o", out("fit.png"), "--frets", "24", "--fit", "--width", "1600", "--height", "1000"}).status, 0);
    EXPECT_LE(QImage(QString::fromStdString(out("fit.png"))).width() + 20, 1600);
    EXPECT_EQ(render({"-o", out("x.png"), "--frets", "25"}).status, 2);
    EXPECT_EQ(render({"--pdf", out("neck.pdf"), "--frets", "24", "--capo", "5"}).status, 0);
}

// A real full disk, not a size limit: the pictures and the page of an
// earlier run stay as they were, and the failed write leaves nothing.
// No display application here, so the process can still make the
// namespace that the disk needs.
TEST(RenderOnAFullDisk, KeepsTheOldFilesByteForByteAndSaysWhyOnOneLine)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no file system can be mounted here";
    TempDir base;
    const std::vector<std::pair<const char*, std::string>> outputs = {
        {"-o", disk.path() + "board.png"},
        {"-o", disk.path() + "board.jpg"},
        {"-o", disk.path() + "board.svg"},
        {"--pdf", disk.path() + "page.pdf"}};
    for (const auto& [option, path] : outputs)
        ASSERT_EQ(runCli(base.path(), {"render", option, path}).status, 0) << path;
    disk.fill();
    for (const auto& [option, path] : outputs) {
        const std::string before = readFileBytes(path);
        CliResult r = runCli(base.path(), {"render", option, path, "--mode", "chords"});
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.err, "koramund-cli: cannot write " + path + ": No space left on device\n");
        EXPECT_TRUE(readFileBytes(path) == before) << path << " changed";
    }
    EXPECT_EQ(disk.fileNames(), (std::vector<std::string>{"board.jpg", "board.png", "board.svg", "filler", "page.pdf"}));
}

TEST_F(RenderCli, FileNamesKeepTheirBytes)
{
    const std::string picture = out("\xff\xfe.png");
    const std::string page = out("\xe9t\xe9.pdf");
    ASSERT_EQ(render({"-o", picture}).status, 0);
    ASSERT_EQ(render({"--pdf", page}).status, 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_NE(std::find(names.begin(), names.end(), "\xff\xfe.png"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "\xe9t\xe9.pdf"), names.end());
    EXPECT_EQ(readFileBytes(page).substr(0, 5), "%PDF-");
}

TEST_F(RenderCli, AutoNamingSpellsTheChordForThisRunOnly)
{
    const std::vector<std::string> chord{"--mode", "chords", "--key", "A#", "--chord", "7th",
                                         "--display", "noteLabels=1"};
    auto picture = [&](const char* name, const char* naming) {
        std::vector<std::string> args{"render", "-o", out(name), "--auto-naming", naming};
        args.insert(args.end(), chord.begin(), chord.end());
        EXPECT_EQ(run(args).status, 0) << naming;
        return QImage(QString::fromStdString(out(name)));
    };
    const QImage sharps = picture("sharps.png", "off");
    const std::string preferences = readFileBytes(dir.path() + "Config/preferences.dat");
    const QImage flats = picture("flats.png", "on");
    EXPECT_NE(flats, sharps) << "Bb D F Ab instead of A# D F G#";
    EXPECT_EQ(readFileBytes(dir.path() + "Config/preferences.dat"), preferences);
    EXPECT_EQ(render({"-o", out("bad.png"), "--auto-naming", "sometimes"}).status, 2);
}

TEST_F(RenderCli, ZoomAndFitSizeThePicture)
{
    struct Case {
        std::vector<std::string> args;
        QSize size;
    };
    const Case cases[] = {
        // The described 1544 x 251 of a 1920-pixel view, twice over.
        {{"--width", "1920", "--zoom", "2"}, {3088, 502}},
        {{"--width", "1000", "--zoom", "0.5"}, {408, 125}},
        // Fit to Window in a 1920 x 1080 view: 1.22 x 1544 = 1883, up to 1888.
        {{"--width", "1920", "--height", "1080", "--fit"}, {1888, 306}},
        // A low view: the band and board fill its height.
        {{"--width", "1920", "--height", "200", "--fit"}, {1240, 200}},
        // Without either the height only places the board.
        {{"--width", "1920", "--height", "1080"}, {1544, 251}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"-o", out("zoomed.png")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CliResult r = render(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(QImage(QString::fromStdString(out("zoomed.png"))).size(), c.size) << c.args.back();
    }
    const CliResult help = render({"--help"});
    EXPECT_NE(help.out.find("--zoom F"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--fit"), std::string::npos) << help.out;
}
