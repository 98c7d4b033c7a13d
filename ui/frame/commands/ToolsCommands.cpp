/*
 * Supplies the rows that show or hide the four toolbars and move them to one side of the window.
 * Both kinds of handler are templates over a constant, because a row can pass no argument besides
 * the window. The toolbar set holds what is shown, and the handlers ask it afresh on each call.
 */
#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"

namespace {

// The kind given here must match the one given to toolbarState in the same row; otherwise the
// check mark would follow one toolbar while the command switches another.
template <ToolbarKind Kind>
void toggle(WindowTarget& window)
{
    // With the play toolbar shown, isShown gives true and setShown receives false, and the next
    // call turns it back.
    window.toolbars.setShown(Kind, !window.toolbars.isShown(Kind));
}

// One instance per Qt tool bar area, so the side is fixed when the table is compiled.
template <Qt::ToolBarArea Side>
void arrange(WindowTarget& window)
{
    window.toolbars.arrange(Side);
}

// The four arrange rows repeat the same position, 5, and the same submenu title, which places them
// together under one entry of MenuTools. A row with another title or position would not share that
// place.
constexpr CommandRow Rows[] = {
    {.id = CmdToolsMode,
     .text = "&Mode",
     .prompt = "Show / Hide the mode toolbar",
     .checkable = true,
     .menu = {MenuTools, 0},
     .state = toolbarState<ToolbarMode>,
     .runInWindow = toggle<ToolbarMode>},
    {.id = CmdToolsPlay,
     .text = "&Play",
     .prompt = "Show / Hide the play toolbar",
     .checkable = true,
     .menu = {MenuTools, 1},
     .state = toolbarState<ToolbarPlay>,
     .runInWindow = toggle<ToolbarPlay>},
    {.id = CmdToolsCustom,
     .text = "&Custom",
     .prompt = "Show / Hide the customise toolbar",
     .checkable = true,
     .menu = {MenuTools, 2},
     .state = toolbarState<ToolbarCustomise>,
     .runInWindow = toggle<ToolbarCustomise>},
    {.id = CmdToolsMiscellaneous,
     .text = "M&iscellaneous",
     .prompt = "Show / Hide the miscellaneous toolbar",
     .checkable = true,
     .menu = {MenuTools, 3},
     .state = toolbarState<ToolbarMiscellaneous>,
     .runInWindow = toggle<ToolbarMiscellaneous>},
    {.id = CmdArrangeTop,
     .text = "&Top",
     .prompt = "Arrange the toolbars at the top",
     .menu = {MenuTools, 5, "&Arrange"},
     .runInWindow = arrange<Qt::TopToolBarArea>},
    {.id = CmdArrangeBottom,
     .text = "&Bottom",
     .prompt = "Arrange the toolbars at the bottom",
     .menu = {MenuTools, 5, "&Arrange"},
     .runInWindow = arrange<Qt::BottomToolBarArea>},
    {.id = CmdArrangeLeft,
     .text = "&Left",
     .menu = {MenuTools, 5, "&Arrange"},
     .runInWindow = arrange<Qt::LeftToolBarArea>},
    {.id = CmdArrangeRight,
     .text = "&Right",
     .menu = {MenuTools, 5, "&Arrange"},
     .runInWindow = arrange<Qt::RightToolBarArea>},
};

} // namespace

std::span<const CommandRow> toolsCommands()
{
    return Rows;
}
