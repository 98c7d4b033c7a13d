#include "cli/Commands.h"

#include "render/FretboardRenderer.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

constexpr int MaxClientSide = 16000;
constexpr int JpegQuality = 85;
constexpr int PdfDpi = 300;

struct RenderOptions {
    std::optional<std::string> output, pdf, width, height, mode, instrument, tuning, key, scale, chord, select,
        cells;
    std::vector<std::string> display;
};

// The renderer's messages (JPEG warnings, unwritable files) on stderr.
class StderrPrompt : public Prompt {
public:
    void message(const std::string& title, const std::string& text, Icon) override
    {
        std::string shown = title == "JPEG Error" ? title + ": " + text : text;
        while (!shown.empty() && shown.back() == '\n')
            shown.pop_back();
        std::fprintf(stderr, "%s\n", shown.c_str());
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

std::optional<int> numberIn(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> items;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        items.push_back(item);
    return items;
}

bool clientSide(const std::optional<std::string>& text, const char* option, int& side)
{
    if (!text)
        return true;
    std::optional<int> value = numberIn(*text);
    if (!value || *value < 1 || *value > MaxClientSide) {
        cliError(std::string(option) + " takes a number of pixels from 1 to " + std::to_string(MaxClientSide)
                 + ", not " + *text);
        return false;
    }
    side = *value;
    return true;
}

std::optional<int> modeNamed(const std::string& name)
{
    if (name == "scales")
        return ModeScales;
    if (name == "chords")
        return ModeChords;
    if (name == "scale-search")
        return ModeScaleSearch;
    if (name == "chord-search")
        return ModeChordSearch;
    return std::nullopt;
}

// "FIELD=VALUE" for this run only: the display file is not written.
bool overrideDisplay(DisplayRecord& display, const std::string& item)
{
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) {
        cliError("--display takes FIELD=VALUE, not " + item);
        return false;
    }
    const std::string name = item.substr(0, equals);
    std::int32_t DisplayRecord::*field = DisplaySettings::fieldByName(name);
    if (!field) {
        cliError("unknown display field: " + name);
        return false;
    }
    std::optional<int> value = numberIn(std::string_view(item).substr(equals + 1));
    if (!value) {
        cliError("display field " + name + " takes a whole number, not " + item.substr(equals + 1));
        return false;
    }
    display.*field = *value;
    return true;
}

// "S:C,S:C,...": string index and column 0..12 of each cell to mark.
bool markCells(FretboardDoc& doc, const std::string& list)
{
    for (const std::string& item : splitList(list)) {
        const std::size_t colon = item.find(':');
        std::optional<int> string = numberIn(std::string_view(item).substr(0, colon));
        std::optional<int> column =
            colon == std::string::npos ? std::nullopt : numberIn(std::string_view(item).substr(colon + 1));
        if (!string || !column || *string < 0 || *string >= doc.currentInstrument->stringCount || *column < 0
            || *column > FretboardDoc::OpenColumn) {
            cliError("bad cell: " + item + " (give STRING:COLUMN, column 0..12)");
            return false;
        }
        doc.selectionGrid[std::size_t(*string)][std::size_t(*column)] = 1;
        doc.selectionFlag = true;
    }
    return true;
}

bool selectNotes(FretboardApp& app, const std::string& list)
{
    for (const std::string& name : splitList(list)) {
        KeyDef* key = app.keys.findKeyByName(name);
        if (!key) {
            cliError("unknown note: " + name);
            return false;
        }
        key->selected = true;
    }
    return true;
}

// The document as the window would show it: the first entries, then what
// the options name.
bool setUpDocument(CliContext& context, const RenderOptions& options)
{
    FretboardApp& app = context.app;
    FretboardDoc& doc = context.doc;
    for (const std::string& item : options.display) {
        if (!overrideDisplay(app.display.values, item))
            return false;
    }
    if (options.instrument) {
        InstrumentDef* instrument = app.instruments.findByName(*options.instrument);
        if (!instrument) {
            cliError("unknown instrument: " + *options.instrument);
            return false;
        }
        doc.currentInstrument = instrument;
        doc.currentTuning = instrument->tunings.empty() ? nullptr : &instrument->tunings.front();
    }
    if (options.tuning) {
        doc.currentTuning = doc.currentInstrument ? doc.currentInstrument->findTuning(*options.tuning) : nullptr;
        if (!doc.currentTuning) {
            cliError("unknown tuning: " + *options.tuning);
            return false;
        }
    }
    if (options.key && !(doc.currentKey = app.keys.findKeyByName(*options.key))) {
        cliError("unknown key: " + *options.key);
        return false;
    }
    if (options.scale && !(doc.currentScale = app.scales.findByName(*options.scale))) {
        cliError("unknown scale: " + *options.scale);
        return false;
    }
    if (options.chord && !(doc.currentChord = app.chords.findByName(*options.chord))) {
        cliError("unknown chord: " + *options.chord);
        return false;
    }
    int mode = ModeScales;
    if (options.mode) {
        std::optional<int> named = modeNamed(*options.mode);
        if (!named) {
            cliError("--mode takes scales, chords, scale-search or chord-search, not " + *options.mode);
            return false;
        }
        mode = *named;
    }
    // Entering the mode clears the marks and respells the scale, as the
    // Mode commands do; the marks asked for come after.
    doc.setMode(mode);
    if (options.select && !selectNotes(app, *options.select))
        return false;
    if (options.cells && (!doc.currentInstrument || !markCells(doc, *options.cells)))
        return false;
    return true;
}

std::string lowerExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension;
}

// Qt's own warnings (about the missing display, fonts, runtime folders) are
// not the command's messages.
void quietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

// The renderer needs a GUI application for fonts, but never a display: a
// batch machine has none.
std::unique_ptr<QGuiApplication> makeGuiApplication()
{
    static int argc = 1;
    static char name[] = "koramund-cli";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool writePicture(const CapturedImage& captured, const std::string& path, Prompt& prompt)
{
    if (lowerExtension(path) == "png") {
        if (captured.toImage().save(QString::fromStdString(path), "PNG"))
            return true;
        cliError("cannot write " + path);
        return false;
    }
    const PixelBuffer rgb = captured.toLibraryLayout();
    JpegFile jpeg(prompt);
    return jpeg.writeJpegFile(path, rgb.bytes.data(), rgb.width, rgb.height, JpegQuality);
}

bool writePage(FretboardRenderer& renderer, const std::string& path, int clientWidth)
{
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(PdfDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setCreator("Koramund");
    QPainter painter;
    if (!painter.begin(&writer)) {
        cliError("cannot write " + path);
        return false;
    }
    renderer.paintPaper(painter, clientWidth);
    return painter.end();
}

} // namespace

int runRender(CliContext& context, CliArguments& args)
{
    RenderOptions options;
    options.output = args.take("-o");
    options.pdf = args.take("--pdf");
    options.width = args.take("--width");
    options.height = args.take("--height");
    options.mode = args.take("--mode");
    options.instrument = args.take("--instrument");
    options.tuning = args.take("--tuning");
    options.key = args.take("--key");
    options.scale = args.take("--scale");
    options.chord = args.take("--chord");
    options.select = args.take("--select");
    options.cells = args.take("--cells");
    options.display = args.takeAll("--display");
    if (!args.finish())
        return CliUsage;
    if (options.output.has_value() == options.pdf.has_value()) {
        cliError("render needs either -o FILE or --pdf FILE");
        return CliUsage;
    }
    if (options.output) {
        const std::string extension = lowerExtension(*options.output);
        if (extension != "jpg" && extension != "jpeg" && extension != "png") {
            cliError("-o FILE must end in .jpg, .jpeg or .png: " + *options.output);
            return CliUsage;
        }
    }
    int width = 1000, height = 600;
    if (!clientSide(options.width, "--width", width) || !clientSide(options.height, "--height", height))
        return CliUsage;
    if (!setUpDocument(context, options))
        return CliUsage;
    context.app.colours.loadColourTable(context.app.preferences.values.loadColoursAtStartup != 0);

    std::unique_ptr<QGuiApplication> gui = makeGuiApplication();
    StderrPrompt prompt;
    FretboardRenderer renderer(context.doc, prompt, QGuiApplication::font());
    if (options.pdf)
        return writePage(renderer, *options.pdf, width) ? CliOk : CliFailed;

    ScreenFrame frame = renderer.paintScreen(width, height);
    if (!frame.painted) {
        cliError("nothing to draw: the instrument, tuning, key, scale or chord is missing");
        return CliFailed;
    }
    return writePicture(frame.captured, *options.output, prompt) ? CliOk : CliFailed;
}
