/*
 * Describes the render command: its options, usage line and help, with a table built from
 * DisplayFields. It draws nothing itself; the entry carries a null make function, and the render
 * module calls renderCommand, fills in make with its own class and passes the entry to cliMain. An
 * option added here therefore also needs reading in that module's check.
 */
#include "cli/AutoNamingOption.h"
#include "cli/Commands.h"
#include "cli/DocumentOptions.h"
#include "cli/NamingOptions.h"
#include "cli/ZoomOption.h"

#include "config/DisplaySettings.h"

#include <algorithm>

namespace {

std::string displayFieldHelp()
{
    std::string text = "display fields (--display FIELD=VALUE; a field not given keeps display.dat's value, "
                       "which starts at the default):\n";
    // The defaults are read from a fresh record through each entry's member pointer, so the help
    // follows a change to DisplayRecord.
    const DisplayRecord defaults;
    for (const DisplayField& entry : DisplayFields) {
        std::string name(entry.name);
        // Pads the names into a column: a name of 10 letters grows to 18 characters, one of 17 to
        // 19, so at least two spaces precede the values.
        name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
        text += "  " + name + std::string(entry.values) + " (default " + std::to_string(defaults.*entry.field)
            + ")\n";
    }
    return text;
}

} // namespace

CliCommandEntry renderCommand()
{
    std::vector<CliOption> options = {
        {"-o", "FILE",
         "the picture of the board as the window shows it: FILE ends in .jpg, .jpeg or .png, or in .svg for a "
         "drawing with its text as text; - writes the JPEG picture to standard output"},
        {"--svg-form", "screen|paper",
         "the look of the .svg drawing: as the window shows it (the default) or as the printed page shows it"},
        {"--pdf", "FILE", "the printed A4 page instead"},
        {"--width", "W", "the view's width in pixels, 1 to 16000 (default 1000)"},
        {"--height", "H", "the view's height in pixels, 1 to 16000 (default 600); with --fit the picture fits it"},
        {"--display", "FIELD=VALUE", "a display option for this run only, see below; display.dat is not written",
         true},
        AutoNamingOption::option(),
        NamingOptions::namesOption(),
        NamingOptions::symbolsOption(),
    };
    const std::vector<CliOption> zoom = ZoomOption::options();
    // Index 5 is just after --height and ahead of --display; it has to change when an option is
    // added or removed before that place.
    options.insert(options.begin() + 5, zoom.begin(), zoom.end());
    // The render module builds its DocumentOptions with true as well; the two have to agree for
    // the listed options to be the ones it reads.
    std::vector<CliOption> document = DocumentOptions(true).options();
    options.insert(options.end(), document.begin(), document.end());
    return {"render",
            "-o FILE|--pdf FILE [--svg-form screen|paper] [--width W] [--height H] [--zoom F|--fit] [--mode scales|chords|scale-search|chord-search] "
            "[--instrument NAME] [--tuning NAME] [--key NAME] [--scale NAME] [--chord NAME] "
            "[--select NOTE,NOTE,...] [--cells S:C,...] [--frets N] [--capo N] [--fret-cells S:F,...] [--display FIELD=VALUE]... [--auto-naming on|off] "
            "[--names english|german|solfege] [--symbols on|off]",
            "Draws the fretboard as the window shows it into a JPEG or PNG file or an SVG drawing, or prints its page "
            "into a PDF.",
            options,
            0,
            nullptr,
            displayFieldHelp(),
            "koramund-cli-render"};
}
