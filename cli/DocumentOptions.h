#pragma once

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/NeckShownOptions.h"
#include "fingering/ScalePositions.h"

#include <optional>
#include <string>
#include <vector>

// The options that set the document up as the window would have it:
// --instrument, --tuning, --mode, --key, --scale, --chord, --frets, --capo,
// --cells, --fret-cells, --voicing, --position and, where the search modes
// are allowed, --select.
class DocumentOptions {
public:
    explicit DocumentOptions(bool searchModesAllowed) : searchModes_(searchModesAllowed) {}

    // The options as a command's --help lists them.
    std::vector<CliOption> options() const;
    // Takes the options given and checks what can be checked before the
    // data is read: the mode, the neck and the form of each cell. False
    // after printing the message.
    bool read(const ParsedArguments& args);

    // Starts from the first entries, applies what the options name, enters
    // the mode (Scales when none is named) and then marks the selected notes
    // and grid cells. False after printing a one-line message naming what
    // was not found.
    bool apply(CliContext& context) const;

private:
    struct Cell {
        std::string item; // as given, for the message
        int string;
        int fret; // 0 the open string
        bool byFret; // given by --fret-cells
    };
    bool readCells(const ParsedArguments& args, const char* option, bool byFret);
    bool readPosition(const ParsedArguments& args);
    // The voicing or the position asked for, as the document's fingering.
    bool showFingering(FretboardDoc& doc) const;

    bool searchModes_;
    NeckShownOptions neck_;
    std::optional<std::string> instrument_, tuning_, key_, scale_, chord_, select_;
    int mode_ = 0;
    std::vector<Cell> cells_;
    std::optional<std::string> voicing_;
    std::optional<std::pair<PositionSystem, int>> position_;
};
