#include "config/Folders.h"
#include "sound/ports/AlsaInputPorts.h"
#include "sound/ports/SystemPorts.h"
#include "sound/synth/SoundFont.h"
#include "ui/MessagePrompt.h"
#include "ui/Program.h"
#include "ui/frame/MainFrame.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The start-up benchmark times the installed program from outside, to the
// moment its board is on the screen; only the program itself knows that
// moment, so on request it says so on its standard output.
constexpr const char* ReportFirstPaint = "--report-first-paint";

// Asked for before the window system is opened: the help must come out in a
// terminal without a display.
constexpr const char* Usage =
    "usage: koramund [--base-dir DIR] [--report-first-paint] [Qt options]\n"
    "Draws the fretboard of a fretted instrument with the notes of a scale or chord.\n"
    "options:\n"
    "  --base-dir DIR          the folder of Config/, Images/ and Saved/ (default beside the program\n"
    "                          when it can be written there, else $XDG_DATA_HOME/Koramund)\n"
    "  --report-first-paint    prints \"first paint\" once the board is first painted\n"
    "  --help                  prints this text\n"
    "The command line's own tool is koramund-cli; see koramund(1) and koramund-cli(1).\n";

bool askedForHelp(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
    });
}

bool takeOption(std::vector<std::string>& args, const std::string& option)
{
    const auto found = std::find(args.begin(), args.end(), option);
    if (found == args.end())
        return false;
    args.erase(found);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (askedForHelp(argc, argv)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quillmarsh");
    QApplication::setApplicationName("Koramund");

    // Qt has taken its own options out of argv; the rest keep their bytes,
    // since a folder's name need not be valid in any encoding.
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool reportFirstPaint = takeOption(args, ReportFirstPaint);
    std::string error;
    std::optional<ProgramOptions> options = parseProgramOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "koramund: %s\n", error.c_str());
        return 2;
    }

    std::optional<std::string> namedSoundFont;
    if (const char* named = std::getenv(SoundFontVariable))
        namedSoundFont = named;
    SystemPorts outputs(namedSoundFont);
    AlsaInputPorts inputs;
    MessagePrompt prompt;
    Program program(outputs, inputs, prompt, userBaseFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    if (!program.start(*options))
        return 1;
    prompt.setParent(&program.frame());
    if (reportFirstPaint) {
        QObject::connect(&program.frame(), &MainFrame::firstPainted, [] {
            std::fputs("first paint\n", stdout);
            std::fflush(stdout);
        });
    }
    return application.exec();
}
