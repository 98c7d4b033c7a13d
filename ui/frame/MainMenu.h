#pragma once

class CommandActions;
class QMenuBar;

// Fills the menu bar: "&File", "&Edit", "&Display", "&Mode", "&Play",
// "&Tools", "&Help" with their items, separators and sub-menus, each where
// its command row places it.
void buildMainMenu(QMenuBar& bar, const CommandActions& actions);
