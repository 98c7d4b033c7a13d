#pragma once

#include "commands/ToolbarKind.h"
#include "fretboard/ViewZoom.h"

#include <array>
#include <string>

class FretboardDoc;

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// Everything the enable and check rules read.
struct CommandContext {
    const FretboardDoc& doc;
    std::array<bool, ToolbarCount> toolbarVisible{};
    // The zoom the board is shown at (the fitted one under Fit to Window).
    ViewZoom zoom{};
};

// The enable and check state of one command, computed from the current state
// every time it is asked for.
using StateRule = CommandState (*)(const CommandContext&);

constexpr CommandState enabledWhen(bool on)
{
    return {on, false};
}

constexpr CommandState checkedWhen(bool on)
{
    return {true, on};
}

// The menus of the menu bar, in their order.
enum MenuId {
    MenuNone = -1,
    MenuFile,
    MenuEdit,
    MenuDisplay,
    MenuMode,
    MenuPlay,
    MenuTools,
    MenuHelp,
    MenuCount,
};

// "&File", "&Edit", ...
const char* menuTitle(MenuId menu);

// Where a command sits in a menu: at a slot counted from 0, a slot left free
// showing as a separator. The items of a sub-menu share its slot and keep
// the order of their rows.
struct MenuPlace {
    MenuId menu = MenuNone;
    int slot = 0;
    const char* subMenu = nullptr;
};

// The either/or choices: the commands of one group exclude each other and
// show radio marks.
enum ChoiceGroup {
    NoChoice,
    DisplayStyleChoice,
    FretNumbersChoice,
    FretsChoice,
    StringsChoice,
    InlaysChoice,
    WoodChoice,
    NotesChoice,
    LabelsChoice,
    PositionsChoice,
    OrientationChoice,
    FretsShownChoice,
    CapoChoice,
    NamesChoice,
    ModeChoice,
};

// Where a command's button sits on a toolbar, counted as in a menu.
struct ToolbarPlace {
    ToolbarKind toolbar = ToolbarNone;
    int slot = 0;
};

// What a document command works on. The window's frame is one; a test is
// another.
class CommandTarget {
public:
    virtual FretboardDoc& document() = 0;
    // A note in the status line, such as why a change was not saved, that
    // stays until the document's next change describes the board; an empty
    // note gives the description back.
    virtual void showStatusNote(const std::string& note) = 0;

protected:
    ~CommandTarget() = default;
};

// What a window command works on: the window's parts, each by its own type
// (ui/frame/commands/WindowTarget.h). The core knows it by name only.
struct WindowTarget;

// One command, whole: what its menu item, accelerator, status prompt and
// toolbar button show, where they sit, when it is enabled or checked, and
// what it does.
struct CommandRow {
    int id = 0;
    const char* text = nullptr;
    const char* shortcut = nullptr; // nullptr: none; several are separated by "; "
    const char* prompt = nullptr;   // shown in the status bar; nullptr: none
    const char* toolTip = nullptr;  // nullptr: the prompt
    const char* icon = nullptr;     // base name of the toolbar icon; nullptr: none
    bool checkable = false;
    ChoiceGroup choice = NoChoice;
    MenuPlace menu{};
    ToolbarPlace toolbar{};
    StateRule state = nullptr; // nullptr: enabled, never checked
    // What it does: a document command's `run`, or a window command's
    // `runInWindow`; neither: not built yet, so disabled.
    void (*run)(CommandTarget&) = nullptr;
    void (*runInWindow)(WindowTarget&) = nullptr;

    bool runs() const { return run || runInWindow; }
};

CommandState commandState(const CommandRow& row, const CommandContext& context);
