#pragma once

#include "customise/CustomiseKind.h"

#include <string>
#include <vector>

// What the customise dialog and the colour dialog need of the main window.
class CustomiseHost {
public:
    virtual ~CustomiseHost() = default;

    // Handled before it returns.
    virtual void customiseRequest(CustomiseRequest request) = 0;
    virtual void stopPlayer() = 0;
    virtual void redrawBoard() = 0;

    // The output device of that name, as the page lists it; empty for none.
    // Opening the device may take a while; the host says when it is ready.
    virtual void selectDevice(const std::string& name) = 0;
    // A short note in the status line.
    virtual void showStatus(const std::string& text) = 0;

    // The MIDI inputs as they are now, and the chosen one's name (empty for
    // none). A chosen input is opened at once; one that cannot be opened is
    // reported in the status line.
    virtual std::vector<std::string> midiInputNames() = 0;
    virtual std::string midiInput() = 0;
    virtual void selectMidiInput(const std::string& name) = 0;
};
