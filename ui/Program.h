#pragma once

#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "sound/ports/AlsaInputPorts.h"
#include "sound/ports/MidiOutput.h"
#include "sound/player/NotePlayer.h"
#include "sound/player/SteadyClock.h"
#include "sound/ports/SystemPorts.h"
#include "ui/DeviceChoice.h"
#include "ui/MessagePrompt.h"
#include "ui/ProgramOptions.h"

#include <memory>
#include <optional>
#include <string>

class MainFrame;

// The window program from start to end: the start-up in the base folder
// (folders, images, data sets, MIDI devices), then the document, the main
// frame with its control pane and view, and the first showing. Destroys
// them in the reverse order. It chooses the stored MIDI device once the
// board is on the screen and again whenever a restore has read the
// preferences.
class Program {
public:
    // namedSoundFont: the SoundFont the user named for the built-in
    // synthesizer, if any (see findSoundFont); userFolder: the base folder
    // when neither the command line nor the program's place gives one (see
    // chooseBaseFolder).
    Program(std::optional<std::string> namedSoundFont, std::string userFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False when a data set could not be loaded (the user has been told):
    // the program then ends without a window.
    bool start(const ProgramOptions& options);

    FretboardApp& app() { return app_; }
    FretboardDoc& doc() { return doc_; }
    MainFrame& frame() { return *frame_; }
    DeviceChoice& devices() { return devices_; }

private:
    void chooseStoredDevice();

    std::string userFolder_;
    MessagePrompt prompt_;
    SteadyClock clock_;
    SystemPorts ports_;
    MidiOutput midi_{ports_};
    AlsaInputPorts inputs_;
    FretboardApp app_;
    FretboardDoc doc_{app_};
    NotePlayer player_{midi_, clock_};
    DeviceChoice devices_{player_, midi_};
    std::unique_ptr<MainFrame> frame_;
};
