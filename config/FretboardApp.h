#pragma once

#include "config/ColourTable.h"
#include "config/DisplaySettings.h"
#include "config/Folders.h"
#include "config/PreferenceSettings.h"
#include "config/Prompt.h"
#include "config/ChordsFile.h"
#include "config/InstrumentsFile.h"
#include "config/KeysFile.h"
#include "config/ScalesFile.h"

#include <array>
#include <functional>

// The fretboard images written out at every start, in order, with the id of
// the embedded JPEG that holds each.
struct FretboardImage {
    const char* fileName;
    std::uint16_t resourceId;
};
extern const std::array<FretboardImage, 9> FretboardImages;

// What the customise dialogs change: the instruments, scales and chords they
// only save (their records change through the document's edits), the
// preferences and colours they edit in place. Not the keys, whose selected
// flags are the document's search selection, nor the display settings,
// which change through the document.
struct EditableData {
    DataFile& instruments;
    DataFile& scales;
    DataFile& chords;
    PreferenceSettings& preferences;
    ColourTable& colours;
};

// Owns the data sets and the folders for the whole run, and performs the
// start-up before any window exists: folders, images, data sets, devices.
class FretboardApp {
public:
    FretboardApp() = default;
    FretboardApp(const FretboardApp&) = delete;
    FretboardApp& operator=(const FretboardApp&) = delete;

    // Constructed in this order; destroyed in reverse.
    InstrumentsFile instruments;
    ScalesFile scales;
    ChordsFile chords;
    PreferenceSettings preferences;
    KeysFile keys;
    DisplaySettings display;

    ColourTable colours;
    Folders folders;
    bool startupFailed = false;

    // The data sets in load order (also the order of backup and restore).
    std::array<DataFile*, 6> dataSets();
    std::array<const DataFile*, 6> dataSets() const;

    EditableData editableData() { return {instruments, scales, chords, preferences, colours}; }

    // Creates the folders, removes stale temporaries, writes the images,
    // loads every data set and lists the MIDI devices. On the first data set that cannot be loaded it
    // shows "Configuration file error in <path>" and returns false. Each
    // damaged file replaced by its default is told once, with where it is
    // kept.
    bool start(const Folders& folders, Prompt& prompt,
               const std::function<void()>& enumerateDevices = {});

private:
    // The temporaries killed saves left in the folders the program writes.
    void removeStaleTemporaries();
};
