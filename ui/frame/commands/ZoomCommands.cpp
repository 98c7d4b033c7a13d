/*
 * Supplies the rows that change how large the view draws the fretboard. Each handler calls the
 * view, which holds the zoom, and the matching state function comes from the shared command rules.
 */
#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"
#include "ui/view/FretboardView.h"

namespace {

// The submenu title shared by the four rows; together with position 18 it names their common place
// in MenuDisplay.
constexpr const char* Zoom = "&Zoom";

// Zoom In lists two key sequences in one string, parted by a semicolon, so plus works with or
// without Shift on layouts where it shares a key with the equals sign. Fit to Window is a toggle
// that negates the view's present setting.
constexpr CommandRow Rows[] = {
    {.id = CmdZoomIn,
     .text = "Zoom &In",
     .shortcut = "Ctrl++; Ctrl+=",
     .prompt = "Show the fretboard larger",
     .menu = {MenuDisplay, 18, Zoom},
     .state = zoomInState,
     .runInWindow = [](WindowTarget& w) { w.view.zoomIn(); }},
    {.id = CmdZoomOut,
     .text = "Zoom &Out",
     .shortcut = "Ctrl+-",
     .prompt = "Show the fretboard smaller",
     .menu = {MenuDisplay, 18, Zoom},
     .state = zoomOutState,
     .runInWindow = [](WindowTarget& w) { w.view.zoomOut(); }},
    {.id = CmdActualSize,
     .text = "&Actual Size",
     .shortcut = "Ctrl+0",
     .prompt = "Show the fretboard at its own size",
     .menu = {MenuDisplay, 18, Zoom},
     .state = actualSizeState,
     .runInWindow = [](WindowTarget& w) { w.view.setZoom(1.0); }},
    {.id = CmdFitToWindow,
     .text = "&Fit to Window",
     .prompt = "Show the whole fretboard as large as the window allows",
     .checkable = true,
     .menu = {MenuDisplay, 18, Zoom},
     .state = fitToWindowState,
     .runInWindow = [](WindowTarget& w) { w.view.setFitToWindow(!w.view.zoom().fitToWindow); }},
};

} // namespace

std::span<const CommandRow> zoomCommands()
{
    return Rows;
}
