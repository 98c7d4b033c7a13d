// Reads arbitrary bytes as the program's settings file and restores the
// window's placement from it, as a start does: the placement used always
// fits the screen (the stored one when it does, else the defaults, which
// are then stored).
#include "config/Prompt.h"
#include "ui/frame/WindowPlacement.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

const std::string& settingsFile()
{
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "koramund-fuzz-placement-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/koramund.conf";
    }();
    // Registered after path is made, so it runs before path goes.
    static const bool removedAtExit = [] {
        return std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ignored);
        }) == 0;
    }();
    (void)removedAtExit;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_placement";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    std::ofstream(settingsFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    QSettings settings(QString::fromStdString(settingsFile()), QSettings::IniFormat);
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
