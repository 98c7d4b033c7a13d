// Processor time of the screen paint of the fretboard (board, markers, band,
// then the picture copied to a window-sized image as the view does, its
// markers' circles copied from sprites as in the window), in the
// graphical style with a six-string guitar, against two floors of the same
// picture size measured in the same run:
//   fill and copy   the picture filled with the background and copied;
//   labels+circles  the same, plus what the painter cannot do without: as
//                   many antialiased outlined circles and centred labels as
//                   the paint has markers, the twelve fret numbers and the
//                   band's four texts, drawn with QPainter in the board's
//                   fonts.
// The cases are measured in turn, one sample of each per round, and every
// figure is the median of the rounds. A repaint keeps the client size (the
// markers change, the board does not); a resized paint alternates between
// two client widths, so the board is stretched anew every time; the first
// paint is that of a new renderer, which decodes the board images first.
// The zoomed cases are a 1920 x 1080 client under Fit to Window and at zoom 2.
//
//   render_bench [rounds]
#include "BenchTiming.h"
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "render/BoardFonts.h"
#include "render/BoardImages.h"
#include "render/FretboardRenderer.h"
#include "support/NamedRecords.h"
#include "support/ScriptedPrompt.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Board {
    std::string folder;
    FretboardApp app;
    ScriptedPrompt prompt;
    FretboardDoc doc{app};
    std::unique_ptr<FretboardRenderer> renderer; // as the window paints
    std::unique_ptr<FretboardRenderer> exact;    // circles drawn in place, as the command line renders

    Board()
    {
        char pattern[] = "/tmp/koramund-bench-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        app.start(Folders::fromBase(folder), prompt);
        doc.setViewReady();
        doc.replaceData();
        renderer = newRenderer();
        renderer->paintScreen(1000, 600); // reads the images once, as the first paint does
        exact = std::make_unique<FretboardRenderer>(doc, prompt, QGuiApplication::font());
        exact->paintScreen(1000, 600);
    }
    ~Board() { std::filesystem::remove_all(folder); }

    std::unique_ptr<FretboardRenderer> newRenderer()
    {
        auto r = std::make_unique<FretboardRenderer>(doc, prompt, QGuiApplication::font());
        r->setWindowPaint(true);
        return r;
    }

    void setMode(int mode)
    {
        doc.setMode(mode);
        if (isSearchMode(mode))
            doc.selectNote(findKeyByName(app.keys, "C")->pitch);
    }
};

// The view's copy of the picture into its window.
class Window {
public:
    void show(const QImage& picture)
    {
        if (image_.size() != picture.size())
            image_ = QImage(picture.size(), QImage::Format_RGB32);
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture);
    }

private:
    QImage image_;
};

// What a floor draws: the size of a paint's picture, its markers and its
// fonts.
struct Picture {
    QSize size;
    std::vector<NoteRegion> markers;
    int bandHeight = 0;
    BoardFonts fonts{QGuiApplication::font()};
};

Picture pictureOf(Board& b, int clientWidth, int clientHeight, double zoom)
{
    const ScreenFrame frame = b.renderer->paintScreen(clientWidth, clientHeight, 1.0, zoom);
    Picture p;
    p.size = frame.picture.size();
    p.bandHeight = frame.placement.bandHeight;
    const QPoint origin = frame.pictureOrigin();
    for (NoteRegion r : frame.regions.regions()) {
        r.centre = {r.centre.x - origin.x(), r.centre.y - origin.y()};
        p.markers.push_back(r);
    }
    p.fonts = zoom == 1.0 ? b.renderer->fonts() : b.renderer->fonts().zoomed(zoom);
    return p;
}

void fillAndCopy(const Picture& p, Window& window)
{
    QImage picture(p.size, QImage::Format_RGB32);
    picture.fill(QColor(201, 223, 189));
    window.show(picture);
}

void labelsAndCircles(const Picture& p, Window& window)
{
    QImage picture(p.size, QImage::Format_RGB32);
    picture.fill(QColor(201, 223, 189));
    {
        QPainter painter(&picture);
        painter.setFont(p.fonts.small());
        const int step = p.size.width() / 13;
        for (int f = 1; f <= 12; ++f)
            painter.drawText(QRect(f * step, p.bandHeight, step, 12), Qt::AlignCenter, QString::number(f));
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QPen outline(Qt::black, 1);
        for (const NoteRegion& m : p.markers) {
            const QRect square(m.centre.x - m.radius, m.centre.y - m.radius, 2 * m.radius, 2 * m.radius);
            painter.setPen(outline);
            painter.setBrush(QColor(0x2a, 0x8c, 0x6a));
            painter.drawEllipse(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setPen(Qt::black);
            painter.drawText(square, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, QStringLiteral("b7"));
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int line = 0; line < 3; ++line)
            painter.drawText(4, 12 * (line + 1), QStringLiteral("Instrument : Guitar (6 String)"));
        painter.setFont(p.fonts.caption());
        painter.drawText(QRect(0, 0, p.size.width() - 5, p.bandHeight), Qt::AlignRight, QStringLiteral("- Scales"));
    }
    window.show(picture);
}

struct Case {
    std::string name;
    std::function<void()> run;
    std::vector<double> samples;
};

// Each case's median time per call: every round times a few calls of each
// case in turn.
void measure(std::vector<Case>& cases, int rounds, int callsPerSample)
{
    for (Case& c : cases)
        c.run(); // warmed up: fonts, glyph caches
    for (int round = 0; round < rounds; ++round) {
        for (Case& c : cases) {
            const double start = processCpuMs();
            for (int i = 0; i < callsPerSample; ++i)
                c.run();
            c.samples.push_back((processCpuMs() - start) / callsPerSample);
        }
    }
}

// One paint and its two floors; ratios to each floor.
void report(const char* title, Board& b, int clientWidth, int clientHeight, double zoom,
            const std::function<void(Window&)>& paint, int rounds, int callsPerSample)
{
    const Picture picture = pictureOf(b, clientWidth, clientHeight, zoom);
    Window window;
    std::vector<Case> cases = {
        {"paint", [&] { paint(window); }, {}},
        {"fill and copy", [&] { fillAndCopy(picture, window); }, {}},
        {"labels+circles", [&] { labelsAndCircles(picture, window); }, {}},
    };
    measure(cases, rounds, callsPerSample);
    const double paintMs = median(cases[0].samples);
    const double fillMs = median(cases[1].samples);
    const double drawMs = median(cases[2].samples);
    std::printf("%-44s %4dx%-4d %3zu markers  %7.3f ms | fill+copy %6.3f (x%5.2f) | labels+circles %6.3f (x%4.2f)\n",
                title, picture.size.width(), picture.size.height(), picture.markers.size(), paintMs, fillMs,
                paintMs / fillMs, drawMs, paintMs / drawMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication gui(qtArgc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    Board b;
    std::printf("screen paint, processor time per paint (median of %d rounds), ratio to each floor\n", rounds);
    const auto repaint = [&b](int width, int height, double zoom) {
        return [&b, width, height, zoom](Window& window) {
            window.show(b.renderer->paintScreen(width, height, 1.0, zoom).picture);
        };
    };
    for (int mode : {ModeScales, ModeScaleSearch}) {
        b.setMode(mode);
        const char* name = mode == ModeScales ? "repaint, Scales" : "repaint, Scale Search";
        for (int width : {1000, 1920})
            report(name, b, width, 800, 1.0, repaint(width, 800, 1.0), rounds, 10);
    }

    b.setMode(ModeScales);
    report("repaint, Scales, circles drawn in place", b, 1920, 800, 1.0,
           [&b](Window& window) { window.show(b.exact->paintScreen(1920, 800).picture); }, rounds, 10);
    for (int width : {1000, 1920}) {
        bool wider = false;
        const auto resized = [&b, &wider, width](Window& window) {
            wider = !wider;
            window.show(b.renderer->paintScreen(width + (wider ? 40 : 0), 800).picture);
        };
        report("resized (client +-40 px), Scales", b, width, 800, 1.0, resized, rounds, 10);
    }

    // Fit to Window in a 1920 x 1080 client.
    const double fit = ScreenPlacement::fitZoom(1920, 1080, 6);
    for (int mode : {ModeScales, ModeChords}) {
        b.setMode(mode);
        const std::string name = std::string(mode == ModeScales ? "zoomed repaint, Scales" : "zoomed repaint, Chords")
            + " x" + std::to_string(fit).substr(0, 4);
        report(name.c_str(), b, 1920, 1080, fit, repaint(1920, 1080, fit), rounds, 5);
        bool wider = false;
        const auto resized = [&b, &wider, fit](Window& window) {
            wider = !wider;
            window.show(b.renderer->paintScreen(1920 + (wider ? 40 : 0), 1080, 1.0, fit).picture);
        };
        report((std::string("zoomed resized, ") + (mode == ModeScales ? "Scales" : "Chords")).c_str(), b, 1920,
               1080, fit, resized, rounds, 5);
    }

    // Zoom 2 in the same client: the picture is larger than the client and scrolls.
    b.setMode(ModeScales);
    report("zoom 2 repaint, Scales", b, 1920, 1080, 2.0, repaint(1920, 1080, 2.0), rounds, 5);
    {
        bool wider = false;
        const auto resized = [&b, &wider](Window& window) {
            wider = !wider;
            window.show(b.renderer->paintScreen(1920 + (wider ? 40 : 0), 1080, 1.0, 2.0).picture);
        };
        report("zoom 2 resized, Scales", b, 1920, 1080, 2.0, resized, rounds, 5);
    }

    const auto first = [&b](Window& window) {
        std::unique_ptr<FretboardRenderer> fresh = b.newRenderer();
        window.show(fresh->paintScreen(1000, 800).picture);
    };
    report("first paint of a new renderer (decoding)", b, 1000, 800, 1.0, first, rounds, 3);
    std::vector<Case> decoding = {{"decode",
                                   [&b] {
                                       JpegFile jpeg(b.prompt);
                                       BoardImages images(jpeg, b.app.folders.imagesFolder);
                                       images.loadFixed();
                                       images.loadWood(b.app.display.values.wood);
                                   },
                                   {}}};
    measure(decoding, rounds, 3);
    std::printf("%-44s %7.3f ms\n", "of which decoding the board images", median(decoding[0].samples));
    return 0;
}
