// Reads arbitrary bytes as the program's settings file and restores the
// window's placement from it, as a start does: the placement used always
// fits the screen (the stored one when it does, else the defaults, which
// are then stored).
#include "config/Prompt.h"
#include "fuzz/ScratchFolder.h"
#include "tests/support/ScriptedPrompt.h"
#include "ui/frame/WindowPlacement.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_placement";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    std::ofstream((scratchFolder() + "koramund.conf"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    QSettings settings(QString::fromStdString((scratchFolder() + "koramund.conf")), QSettings::IniFormat);
    ScriptedPrompt prompt;
    PlacementSettings placement(settings);
    const QSize screen(1600, 1000);
    const WindowPlacement defaults;
    const WindowPlacement restored = placement.restore(screen, [&] { return defaults; }, prompt);
    if (!restored.isValid(screen))
        std::abort();
    // What a restore stored reads back as the placement it used.
    if (!(restored == defaults) && !(placement.read() == restored))
        std::abort();
    return 0;
}
