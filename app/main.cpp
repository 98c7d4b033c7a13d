#include "config/Folders.h"
#include "sound/SoundFont.h"
#include "ui/Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quillmarsh");
    QApplication::setApplicationName("Koramund");

    // Qt has taken its own options out of argv; the rest keep their bytes,
    // since a folder's name need not be valid in any encoding.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<ProgramOptions> options = parseProgramOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "koramund: %s\n", error.c_str());
        return 2;
    }

    std::optional<std::string> namedSoundFont;
    if (const char* named = std::getenv(SoundFontVariable))
        namedSoundFont = named;
    Program program(namedSoundFont, userBaseFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    if (!program.start(*options))
        return 1;
    return application.exec();
}
