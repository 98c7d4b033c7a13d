#pragma once

#include "sound/ports/DeviceSwitch.h"

#include <QObject>

#include <functional>
#include <string>

class PreferenceSettings;
class QSettings;

// The MIDI device as the window chooses it: at start-up and after a restore
// the stored choice, and whatever the user picks in the Preferences page.
// A choice is kept by the device's name in the program's settings, so that
// a port listed ahead of it later does not make it another device;
// preferences.dat, whose layout is fixed, keeps its row beside it. The
// device is opened in the background (see DeviceSwitch), so that the window
// stays responsive while the built-in synthesizer starts and the first note
// after the choice is on time; ready() says when it is done.
class DeviceChoice : public QObject {
    Q_OBJECT
public:
    static constexpr const char* NameKey = "MidiDevice";

    // Both must outlive the choice.
    DeviceChoice(NotePlayer& player, MidiOutput& midi);
    ~DeviceChoice() override;

    // From now on each choice keeps its device's name in `settings`, which
    // must outlive the choice.
    void storeIn(QSettings& settings);

    // The choice of a start: the device of the stored name; without one the
    // row of the preferences (kept by an earlier program, whose choice it
    // names by its place in the list); in a fresh base folder, whose
    // preferences are the defaults, the built-in synthesizer when it is
    // listed. The preferences' row follows the choice.
    void chooseAtStart(PreferenceSettings& preferences);
    // Stops the player, makes `choice` the chosen device (0 none, k entry
    // k-1 of MidiOutput::deviceNames(), which it lists again) and starts
    // opening it. ready(...) follows on this object's thread.
    void choose(int choice);
    // The same for the device of that name; empty for none.
    void chooseNamed(const std::string& name);

signals:
    // The opening has ended: `choice` is the chosen device's row
    // (MidiOutput::selectedDevice); opened is false for no device or a device
    // that cannot be opened (its first note then reports the error).
    void ready(int choice, bool opened);

private:
    std::function<void(bool opened)> tellReady();
    void keepName();

    MidiOutput& midi_;
    QSettings* settings_ = nullptr;
    DeviceSwitch switch_;
};
