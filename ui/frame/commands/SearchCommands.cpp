/*
 * Supplies the single row that starts a search in the view.
 */
#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"
#include "ui/view/FretboardView.h"

namespace {

// Position 6 of MenuMode comes before the fingering rows, which take 8 to 10 of the same menu from
// their own table.
constexpr CommandRow Rows[] = {
    {.id = CmdPerformSearch,
     .text = "&Perform search",
     .prompt = "Perform Search",
     .icon = "perform-search",
     .menu = {MenuMode, 6},
     .toolbar = {ToolbarMiscellaneous, 0},
     .state = performSearchState,
     .runInWindow = [](WindowTarget& w) { w.view.performSearch(); }},
};

} // namespace

std::span<const CommandRow> searchCommands()
{
    return Rows;
}
