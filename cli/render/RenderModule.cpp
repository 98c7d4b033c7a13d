// The render command's module: koramund-cli with QtGui and the renderer.
#include "cli/AutoNamingOption.h"
#include "cli/CliMain.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/DocumentOptions.h"
#include "cli/NamingOptions.h"
#include "cli/ModuleCommand.h"
#include "cli/ZoomOption.h"

#include "render/FretboardRenderer.h"
#include "render/SvgDrawing.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// Limits the view's sides as typed and, in run, the picture's sides once the zoom is counted in.
constexpr int MaxClientSide = 16000;
constexpr int DefaultWidth = 1000;
constexpr int DefaultHeight = 600;
constexpr int JpegQuality = 85;
constexpr int PdfDpi = 300;

// The renderer's messages (warnings about damaged board images), one line
// each on stderr.
class StderrPrompt : public Prompt {
public:
    void message(const std::string& title, const std::string& text, Icon) override
    {
        // The title is dropped except for "JPEG Error". Trailing newlines go before the inner ones
        // become spaces; the other way round the line would end in blanks.
        std::string shown = title == "JPEG Error" ? title + ": " + text : text;
        while (!shown.empty() && shown.back() == '\n')
            shown.pop_back();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        cliError(shown);
    }
    // No one can answer during a command-line run, so each question gets a no.
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

// Reads one side of the view. A missing option leaves side untouched, which keeps the default. It
// is written after the range test, so 16000 is stored, while 16001 prints the message and changes
// nothing.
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

// One checked FIELD=VALUE pair. The member pointer lets run set the field without looking its name
// up again.
struct DisplayOverride {
    std::int32_t DisplayRecord::*field;
    int value;
};

// "FIELD=VALUE"; none after printing the message.
std::optional<DisplayOverride> displayOverride(const std::string& item)
{
    // The first = splits the item; a further one would land in the value.
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) {
        cliError("--display takes FIELD=VALUE, not " + item);
        return std::nullopt;
    }
    const std::string name = item.substr(0, equals);
    const auto field = std::find_if(DisplayFields.begin(), DisplayFields.end(),
                                    [&](const DisplayField& entry) { return entry.name == name; });
    if (field == DisplayFields.end()) {
        cliError("unknown display field: " + name);
        return std::nullopt;
    }
    std::optional<int> value = numberIn(std::string_view(item).substr(equals + 1));
    if (!value) {
        cliError("display field " + name + " takes a whole number, not " + item.substr(equals + 1));
        return std::nullopt;
    }
    // Each field brings its own range, both ends included. The message quotes the same values text
    // that the help lists.
    if (*value < field->lowest || *value > field->highest) {
        cliError("display field " + name + " takes " + std::string(field->values) + ", not " + item.substr(equals + 1));
        return std::nullopt;
    }
    return DisplayOverride{field->field, *value};
}

// Gives what follows the last dot, in lower case: "Board.JPEG" yields "jpeg". A dot before the
// last slash belongs to a folder, so "out.d/board" yields an empty string, as does a name without
// a dot.
std::string lowerExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    // The parameter is an unsigned char because tolower is undefined for most negative values, and
    // a plain char can be negative for bytes outside ASCII.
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
    // Static, because QGuiApplication refers to argc and argv for its whole life, which goes on
    // after this function returns.
    static int argc = 1;
    static char name[] = "koramund-cli";
    static char* argv[] = {name, nullptr};
    // Set before the application is constructed, as that is when Qt picks its platform plugin. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A view, not a copy: the byte array has to outlive the span and stay unchanged meanwhile.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// Encodes in memory first, so a failed encoding does not reach writeOutputFile. The extension png
// selects PNG; jpg, jpeg and the "-" of standard output all become JPEG.
bool writePicture(const CapturedImage& captured, const std::string& path, Prompt& prompt)
{
    if (lowerExtension(path) == "png") {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !captured.toImage().save(&buffer, "PNG")) {
            cliError("cannot encode the picture as PNG");
            return false;
        }
        return writeOutputFile(path, bytesOf(png));
    }
    const PixelBuffer rgb = captured.toLibraryLayout();
    std::optional<std::vector<std::uint8_t>> jpeg =
        JpegFile(prompt).encodeJpeg(rgb.bytes.data(), rgb.width, rgb.height, JpegQuality);
    if (!jpeg) {
        cliError("cannot encode the picture as JPEG");
        return false;
    }
    return writeOutputFile(path, *jpeg);
}

bool writePage(FretboardRenderer& renderer, const std::string& path, int clientWidth)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the life of painter and writer before pdf is read, so the document is
        // complete by then. painter is declared after writer and is therefore destroyed first, as
        // a painter must not outlive its device.
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setCreator("Koramund");
        QPainter painter;
        bool painted = painter.begin(&writer);
        if (painted) {
            renderer.paintPaper(painter, clientWidth);
            // The result of end counts as well, so a page that fails while being finished is not
            // written.
            painted = painter.end();
        }
        if (!painted) {
            cliError("cannot make the PDF page");
            return false;
        }
    }
    return writeOutputFile(path, bytesOf(pdf));
}

bool writeDrawing(FretboardRenderer& renderer, const FretboardDoc& doc, SvgForm form, const SvgView& view,
                  const std::string& path)
{
    const QByteArray svg = fretboardSvg(renderer, doc, form, view);
    if (svg.isEmpty()) {
        cliError("cannot make the SVG drawing");
        return false;
    }
    return writeOutputFile(path, bytesOf(svg));
}

// Writes either the picture of -o or the page of --pdf. check settles the kind of output, its size
// and the display changes before run touches the document or starts Qt. run deals with the two
// page forms first, which take no zoom, and then with the window forms, which do.
class Render : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        output_ = args.value("-o");
        pdf_ = args.value("--pdf");
        if (output_.has_value() == pdf_.has_value()) {
            cliError("render needs either -o FILE or --pdf FILE");
            return CliUsage;
        }
        // Standard output takes the JPEG picture: it has no name to tell.
        if (output_ && *output_ != "-") {
            const std::string extension = lowerExtension(*output_);
            if (extension != "jpg" && extension != "jpeg" && extension != "png" && extension != "svg") {
                cliError("-o FILE must end in .jpg, .jpeg, .png or .svg: " + *output_);
                return CliUsage;
            }
            // Stays false for "-" and for --pdf, so --svg-form is refused with both.
            svg_ = extension == "svg";
        }
        if (std::optional<std::string> form = args.value("--svg-form")) {
            if (!svg_) {
                cliError("--svg-form chooses the look of an SVG drawing: -o FILE.svg");
                return CliUsage;
            }
            if (*form != "screen" && *form != "paper") {
                cliError("--svg-form takes screen or paper, not " + *form);
                return CliUsage;
            }
            svgForm_ = *form == "paper" ? SvgForm::Paper : SvgForm::Screen;
        }
        // The chain stops at the first bad side, so one message is printed and not two.
        if (!clientSide(args.value("--width"), "--width", width_)
            || !clientSide(args.value("--height"), "--height", height_))
            return CliUsage;
        if (!zoom_.read(args))
            return CliUsage;
        // Has to follow the reading of both the form and the zoom, since it weighs one against the
        // other.
        if ((pdf_ || svgForm_ == SvgForm::Paper) && zoom_.given()) {
            cliError("--zoom and --fit size the picture of -o; the page of --pdf or --svg-form paper keeps its size");
            return CliUsage;
        }
        for (const std::string& item : args.values("--display")) {
            std::optional<DisplayOverride> change = displayOverride(item);
            if (!change)
                return CliUsage;
            // Kept in the order given: when a field is named twice, run sets it twice and the
            // later value stands.
            display_.push_back(*change);
        }
        return autoNaming_.read(args) && naming_.read(args) && document_.read(args) ? CliOk : CliUsage;
    }

    int run(CliContext& context) override
    {
        autoNaming_.apply(context.app);
        for (const DisplayOverride& change : display_)
            context.app.display.values.*change.field = change.value;
        if (!document_.apply(context))
            return CliUsage;
        context.doc.setNaming(naming_.naming());
        if (const std::string notice = context.app.colours.loadColourTable(loadsSavedColours(context.app.preferences.values));
            !notice.empty())
            cliError(notice);

        // Declared before the renderer and so destroyed after it. The default font below and the
        // painting need the application in place.
        std::unique_ptr<QGuiApplication> gui = makeGuiApplication();
        StderrPrompt prompt;
        FretboardRenderer renderer(context.doc, prompt, QGuiApplication::font());
        if (pdf_)
            return writePage(renderer, *pdf_, width_) ? CliOk : CliFailed;
        // Leaves before the placement is worked out, so the limit on the zoomed picture does not
        // apply to the paper form.
        if (svg_ && svgForm_ == SvgForm::Paper)
            return writeDrawing(renderer, context.doc, svgForm_, {width_, height_}, *output_) ? CliOk : CliFailed;

        const InstrumentDef* instrument = context.doc.currentInstrument();
        // A missing instrument counts as no strings here; for a JPEG or PNG picture the unpainted
        // frame is reported further down.
        const int strings = instrument ? instrument->stringCount : 0;
        const int frets = context.doc.neck().frets;
        const double zoom = zoom_.zoomFor(width_, height_, strings, frets);
        const ScreenPlacement placement = ScreenPlacement::forClient(width_, height_, strings, zoom, frets);
        // A view within the limit can still give a picture beyond it once zoomed, so the resulting
        // sides are tested before anything is painted. This is CliUsage because a smaller view or
        // zoom would do.
        if (placement.width > MaxClientSide || placement.scrollHeight > MaxClientSide) {
            cliError("the picture would be " + std::to_string(placement.width) + " x "
                     + std::to_string(placement.scrollHeight) + " pixels; at most " + std::to_string(MaxClientSide)
                     + " on a side");
            return CliUsage;
        }
        if (svg_)
            return writeDrawing(renderer, context.doc, svgForm_, {width_, height_, zoom}, *output_) ? CliOk
                                                                                                 : CliFailed;
        ScreenFrame frame = renderer.paintScreen(width_, height_, 1.0, zoom);
        if (!frame.painted) {
            cliError("nothing to draw: the instrument, tuning, key, scale or chord is missing");
            return CliFailed;
        }
        return writePicture(frame.captured, *output_, prompt) ? CliOk : CliFailed;
    }

private:
    std::optional<std::string> output_, pdf_;
    bool svg_ = false;
    SvgForm svgForm_ = SvgForm::Screen;
    int width_ = DefaultWidth;
    int height_ = DefaultHeight;
    std::vector<DisplayOverride> display_;
    ZoomOption zoom_;
    AutoNamingOption autoNaming_;
    NamingOptions naming_;
    DocumentOptions document_{true};
};

} // namespace

extern "C" int koramundCliModuleMain(int argc, char** argv)
{
    // The shared entry comes with a null make, so it is set before cliMain gets the entry as a
    // list of one command.
    CliCommandEntry render = renderCommand();
    render.make = makeCommand<Render>;
    return cliMain({&render, 1}, argc, argv);
}
