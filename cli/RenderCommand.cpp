#include "cli/AutoNamingOption.h"
#include "cli/Commands.h"
#include "cli/DocumentOptions.h"

#include "render/FretboardRenderer.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int MaxClientSide = 16000;
constexpr int JpegQuality = 85;
constexpr int PdfDpi = 300;

struct RenderOptions {
    std::optional<std::string> output, pdf, width, height;
    DocumentOptions document;
    std::vector<std::string> display;
    std::optional<std::string> autoNaming;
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

// The display overrides, then the document as the window would show it.
bool setUpDocument(CliContext& context, const RenderOptions& options)
{
    if (!applyAutoNaming(context.app, options.autoNaming))
        return false;
    for (const std::string& item : options.display) {
        if (!overrideDisplay(context.app.display.values, item))
            return false;
    }
    return applyDocumentOptions(context, options.document, true);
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
    options.document = DocumentOptions::take(args);
    options.display = args.takeAll("--display");
    options.autoNaming = args.take("--auto-naming");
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
