/*
 * Supplies the rows that play the tuning, the notes or the chord, stop the sound and switch free
 * play. Play requests travel through the view, while stopping goes directly to the note player and
 * free play is a flag in the document. The state functions come from the shared command rules.
 */
#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "fretboard/FretboardDoc.h"
#include "sound/player/NotePlayer.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"
#include "ui/view/FretboardView.h"

namespace {

// A row's handler gets nothing but the window, so the request is a template argument: each
// PlayRequest yields its own function that fits runInWindow.
template <PlayRequest Request>
void play(WindowTarget& window)
{
    window.view.play(Request);
}

void toggleFreePlay(WindowTarget& window)
{
    // The document holds the flag, so the new value is the negation of what it reports now, not of
    // a button's checked state.
    window.doc.setFreePlay(!window.doc.freePlay());
}

// The toolbar order differs from the menu order: descending is 0 and ascending 1 on ToolbarPlay,
// but 5 and 4 in the menu. Stop has no state function.
constexpr CommandRow Rows[] = {
    {.id = CmdPlayStop,
     .text = "&Stop",
     .shortcut = "End",
     .prompt = "Stops all sound",
     .icon = "play-stop",
     .menu = {MenuPlay, 0},
     .toolbar = {ToolbarPlay, 6},
     .runInWindow = [](WindowTarget& w) { w.player.stopPlayer(); }},
    {.id = CmdPlayTuning,
     .text = "&Tuning",
     .prompt = "Play Tuning",
     .icon = "play-tuning",
     .menu = {MenuPlay, 2},
     .toolbar = {ToolbarPlay, 4},
     .state = playTuningState,
     .runInWindow = play<PlayRequest::Tuning>},
    {.id = CmdPlayAscending,
     .text = "&Ascending",
     .prompt = "Play Ascending",
     .icon = "play-ascending",
     .menu = {MenuPlay, 4},
     .toolbar = {ToolbarPlay, 1},
     .state = playNotesState,
     .runInWindow = play<PlayRequest::Ascending>},
    {.id = CmdPlayDescending,
     .text = "&Descending",
     .prompt = "Play Descending",
     .icon = "play-descending",
     .menu = {MenuPlay, 5},
     .toolbar = {ToolbarPlay, 0},
     .state = playNotesState,
     .runInWindow = play<PlayRequest::Descending>},
    {.id = CmdPlayPluck,
     .text = "&Pluck",
     .prompt = "Pluck Chord",
     .icon = "play-pluck",
     .menu = {MenuPlay, 6},
     .toolbar = {ToolbarPlay, 2},
     .state = pluckState,
     .runInWindow = play<PlayRequest::PluckChord>},
    {.id = CmdFreePlay,
     .text = "&Free play",
     .prompt = "Toggle free play mode",
     .icon = "free-play",
     .checkable = true,
     .menu = {MenuPlay, 8},
     .toolbar = {ToolbarMiscellaneous, 1},
     .state = freePlayState,
     .runInWindow = toggleFreePlay},
};

} // namespace

std::span<const CommandRow> playCommands()
{
    return Rows;
}
