#pragma once

// What the fretboard view asks of the main frame.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    // The selection, the mode or a flag may have changed: the commands'
    // enable and check states are due again.
    virtual void commandStatesChanged() = 0;
    // Whether the preferences, where a MIDI device is chosen, can be opened.
    virtual bool canOpenPreferences() const = 0;
    virtual void openPreferences() = 0;
    // Bracket a slow step (reading the board images) with the wait cursor.
    virtual void busy(bool on) = 0;
};
