#pragma once

#include "config/FolderLock.h"
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "sound/player/NotePlayer.h"
#include "sound/player/SteadyClock.h"
#include "sound/ports/MidiOutput.h"
#include "ui/DeviceChoice.h"
#include "ui/ProgramOptions.h"
#include "ui/ProgramSettings.h"

#include <memory>
#include <string>

class MainFrame;
class MidiInPort;
class MidiPort;
class Prompt;

// The window program from start to end: the start-up in the base folder
// (folders, images, data sets, the program's settings), then the document,
// the main frame with its control pane and view, and the first showing.
// Destroys them in the reverse order. It chooses the stored MIDI device and
// opens the stored MIDI input once the board is on the screen, and chooses
// the device again whenever a restore has read the preferences.
class Program {
public:
    // The notes go to `output` and come from `input`; the user is asked and
    // told through `prompt`. All three must outlive the program.
    // userFolder: the base folder when neither the command line nor the
    // program's place gives one (see chooseBaseFolder); its settings are
    // kept in the standard place.
    Program(MidiPort& output, MidiInPort& input, Prompt& prompt, std::string userFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False when another window owns the base folder or a data set could
    // not be loaded (the user has been told): the program then ends
    // without a window.
    bool start(const ProgramOptions& options);

    FretboardApp& app() { return app_; }
    FretboardDoc& doc() { return doc_; }
    MidiOutput& midi() { return midi_; }
    NotePlayer& player() { return player_; }
    DeviceChoice& devices() { return devices_; }
    // Only after a start that succeeded.
    MainFrame& frame() { return *frame_; }
    ProgramSettings& settings() { return *settings_; }

private:
    std::string userFolder_;
    FolderLock ownFolder_;
    MidiInPort& input_;
    Prompt& prompt_;
    SteadyClock clock_;
    MidiOutput midi_;
    FretboardApp app_;
    FretboardDoc doc_{app_};
    NotePlayer player_{midi_, clock_};
    DeviceChoice devices_{player_, midi_};
    std::unique_ptr<ProgramSettings> settings_;
    std::unique_ptr<MainFrame> frame_;
};
