/*
 * Prints where a scale lies on the neck under one of three position systems. check turns the
 * arguments into a scale name, a PositionSystem and the neck options; run then finds the scale,
 * lets scalePositions work out the list and prints it. run depends on what check stored, so check
 * comes first. positionsCommand supplies the entry that ties the class to its name, usage and
 * help.
 */
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"
#include "cli/NeckOptions.h"

#include "fingering/ScalePositions.h"

namespace {

class Positions : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        scaleName_ = args.value("--scale").value_or("");
        const std::optional<std::string> system = args.value("--system");
        if (!args.value("--scale") || !system) {
            cliError("positions needs --scale NAME and --system boxes|3nps|caged");
            return CliUsage;
        }
        std::optional<PositionSystem> named = positionSystemNamed(*system);
        if (!named) {
            cliError("--system takes boxes, 3nps or caged, not " + *system);
            return CliUsage;
        }
        system_ = *named;
        return neckOptions_.read(args, "positions") ? CliOk : CliUsage;
    }

    int run(CliContext& context) override
    {
        if (!neckOptions_.apply(context))
            return CliUsage;
        // Looked up here and not in check, which gets no CliContext and so has no scale list.
        const ScaleDef* scale = findScale(context.app.scales, scaleName_);
        if (!scale) {
            cliError("unknown scale: " + scaleName_);
            return CliUsage;
        }
        // Read after apply, since the neck and the current key both come from the context that
        // apply was given.
        const NeckStrings neck = neckOptions_.neck(context);
        const std::vector<ScalePosition> positions =
            scalePositions(neck, context.doc.currentKey()->pitch, *scale, system_);
        // An empty list carries no reason, so the message is chosen from the system asked for. The
        // arguments were well formed by now, hence CliFailed and not CliUsage.
        if (positions.empty()) {
            cliError(system_ == PositionSystem::Caged ? "caged needs a guitar in standard tuning or a transposition of it"
                     : system_ == PositionSystem::ThreeNotesPerString ? "3nps needs a scale of seven notes"
                                                                     : "the scale has no note on the lowest string");
            return CliFailed;
        }
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const ScalePosition& position = positions[i];
            // The blank line goes before every position but the first: three positions have two
            // separators and none trails.
            if (i > 0)
                printLine("");
            printLine(position.name + " (frets " + std::to_string(position.lowestFret()) + "-"
                      + std::to_string(position.highestFret()) + ")");
            std::string cells;
            // Cells on string 0 at frets 3 and 5 give "0:3 0:5"; the space is left out while cells
            // is still empty.
            for (const FretCell& cell : position.cells)
                cells += (cells.empty() ? "" : " ") + std::to_string(cell.string) + ":" + std::to_string(cell.fret);
            printLine(cells);
        }
        return CliOk;
    }

private:
    std::string scaleName_;
    PositionSystem system_ = PositionSystem::Boxes;
    NeckOptions neckOptions_;
};

} // namespace

CliCommandEntry positionsCommand()
{
    std::vector<CliOption> options = {
        {"--scale", "NAME", "the scale (needed)"},
        {"--system", "SYSTEM", "boxes, 3nps (three notes per string) or caged (needed)"},
    };
    // check reads these options through NeckOptions too, so the help takes its list from the same
    // class.
    for (const CliOption& option : NeckOptions().options())
        options.push_back(option);
    return {"positions",
            "--scale NAME --key K --system boxes|3nps|caged [--instrument NAME] [--tuning NAME] [--frets N]",
            "Prints the positions of a scale, one paragraph each, lowest on the neck first: its name and frets, "
            "then its cells as STRING:FRET (string index from 0, fret 0 the open string).",
            options,
            0,
            makeCommand<Positions>,
            ""};
}
