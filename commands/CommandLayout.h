#pragma once

#include "commands/Command.h"

#include <span>
#include <vector>

// One entry of a menu: a command, a sub-menu with its commands, or a
// separator (neither).
struct MenuEntry {
    const CommandRow* command = nullptr;
    const char* subMenu = nullptr;
    std::vector<const CommandRow*> items{};

    bool isSeparator() const { return !command && !subMenu; }
};

// The entries of one menu from the rows placed in it, in slot order, each
// free slot a separator.
std::vector<MenuEntry> menuLayout(std::span<const CommandRow* const> rows, MenuId menu);
// The buttons of one toolbar the same way, nullptr for a separator.
std::vector<const CommandRow*> toolbarLayout(std::span<const CommandRow* const> rows,
                                             ToolbarKind toolbar);
