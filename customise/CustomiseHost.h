#pragma once

#include "customise/CustomiseKind.h"

#include <string>
#include <vector>

struct ChordDef;
struct InstrumentDef;
struct ScaleDef;
struct TuningDef;

// What the customise dialog and the colour dialog need of the main window.
class CustomiseHost {
public:
    virtual ~CustomiseHost() = default;

    // Handled before it returns.
    virtual void customiseRequest(CustomiseRequest request) = 0;
    virtual void stopPlayer() = 0;
    virtual void redrawBoard() = 0;

    // An editor frees a record: told before with the record, and after it
    // is gone, so that the document and the control pane let go of it at
    // once (the board may repaint while the dialog is open).
    virtual void removing(const InstrumentDef& instrument) = 0;
    virtual void removing(const TuningDef& tuning) = 0;
    virtual void removing(const ScaleDef& scale) = 0;
    virtual void removing(const ChordDef& chord) = 0;
    virtual void removed(CustomiseKind kind) = 0;
    // Told after an editor changed records of the kind in place.
    virtual void recordsChanged(CustomiseKind kind) = 0;

    // 0 for none, k for the k-th output device. Opening the device may take
    // a while; the host says when it is ready.
    virtual void selectDevice(int device) = 0;
    // A short note in the status line.
    virtual void showStatus(const std::string& text) = 0;

    // The MIDI inputs as they are now, and the chosen one's name (empty for
    // none). A chosen input is opened at once; one that cannot be opened is
    // reported in the status line.
    virtual std::vector<std::string> midiInputNames() = 0;
    virtual std::string midiInput() = 0;
    virtual void selectMidiInput(const std::string& name) = 0;
};
