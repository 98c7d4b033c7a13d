#pragma once

#include <string>

// What the document tells the windows around it. Every call has an empty
// default so a test or the command line can listen to part of it.
class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    // The fretboard must be painted again.
    virtual void redraw() {}
    virtual void titleChanged(const std::string& /*title*/) {}
    // The description line, beginning with "@".
    virtual void statusTextChanged(const std::string& /*text*/) {}
    // The control pane enables its lists for this mode.
    virtual void modeChanged(int /*mode*/) {}
    virtual void stopPlayer() {}
    // Bracket a slow step with the wait cursor.
    virtual void busy(bool /*on*/) {}
};
