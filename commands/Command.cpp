/*
 * Gives a menu its title and a command row its enable and check state for the current context.
 */
#include "commands/Command.h"

const char* menuTitle(MenuId menu)
{
    static constexpr const char* Titles[MenuCount] = {"&File", "&Edit", "&Display", "&Mode",
                                                      "&Play", "&Tools", "&Help"};
    return menu >= 0 && menu < MenuCount ? Titles[menu] : "";
}

CommandState commandState(const CommandRow& row, const CommandContext& context)
{
    CommandState state = row.state ? row.state(context) : CommandState{};
    // The check from the rule survives; only enabled is cleared.
    if (!row.runs())
        state.enabled = false;
    return state;
}
