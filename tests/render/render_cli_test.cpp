#include "GuiTestApp.h"
#include "core/CliRunner.h"
#include "render/JpegFile.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

struct RenderCli : ::testing::Test {
    TempDir dir;
    void SetUp() override { ensureGuiApp(); }
    CliResult render(std::initializer_list<std::string> args)
    {
        std::vector<std::string> all{"render"};
        all.insert(all.end(), args);
        return run(all);
    }
    // koramund-cli with an empty environment: no display, no home folder.
    CliResult run(const std::vector<std::string>& args)
    {
        const char* cli = std::getenv("KORAMUND_CLI");
        std::string command = "env -i " + shellQuote(cli ? cli : "koramund-cli") + " --base-dir " + shellQuote(dir.path());
        for (const std::string& a : args)
            command += " " + shellQuote(a);
        const std::string errFile = dir.path() + "stderr.txt";
        command += " 2>" + shellQuote(errFile);
        CliResult result;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            result.out.append(buffer, n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = readFileBytes(errFile);
        return result;
    }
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

TEST_F(RenderCli, OptionsChangeThePicture)
{
    ASSERT_EQ(render({"-o", out("plain.png")}).status, 0);
    const QImage plain(QString::fromStdString(out("plain.png")));
    const std::vector<std::vector<std::string>> variants = {
        {"--display", "graphicalFrets=0"},
        {"--mode", "scale-search", "--select", "C,E,G"},
        {"--cells", "0:0,5:12"},
        {"--instrument", "Bass Guitar"},
        {"--tuning", "Drop D"},
        {"--scale", "Minor"},
        {"--height", "300"},
    };
    for (const std::vector<std::string>& variant : variants) {
        std::vector<std::string> args{"render", "-o", out("variant.png")};
        args.insert(args.end(), variant.begin(), variant.end());
        ASSERT_EQ(run(args).status, 0) << variant.front();
        const QImage changed(QString::fromStdString(out("variant.png")));
        if (variant.front() == "--height")
            EXPECT_EQ(changed, plain) << "the client height only moves the board in the view";
        else
            EXPECT_NE(changed, plain) << variant.front();
    }
}

TEST_F(RenderCli, DisplayOverridesAreNotSaved)
{
    ASSERT_EQ(render({"-o", out("a.png")}).status, 0);
    const std::string before = readFileBytes(dir.path() + "Config/display.dat");
    ASSERT_EQ(render({"-o", out("b.png"), "--display", "leftHanded=1", "--display", "wood=3"}).status, 0);
    EXPECT_EQ(readFileBytes(dir.path() + "Config/display.dat"), before);
}

TEST_F(RenderCli, PdfPageOnA4)
{
    CliResult r = render({"--pdf", out("page.pdf"), "--mode", "chords"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string pdf = readFileBytes(out("page.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // A4 in points.
    EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos);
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
}

TEST_F(RenderCli, UnwritableOutputFails)
{
    CliResult jpeg = render({"-o", out("missing/board.jpg")});
    EXPECT_EQ(jpeg.status, 1);
    EXPECT_EQ(jpeg.err, "JpegFile :\nCan't open " + out("missing/board.jpg") + "\n");
    CliResult png = render({"-o", out("missing/board.png")});
    EXPECT_EQ(png.status, 1);
    EXPECT_NE(png.err.find("cannot write"), std::string::npos);
    CliResult pdf = render({"--pdf", out("missing/page.pdf")});
    EXPECT_EQ(pdf.status, 1);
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
