#pragma once

#include "sound/ports/DeviceSwitch.h"

#include <QObject>

// The MIDI device as the window chooses it: at start-up and after a restore
// the stored choice, and whatever the user picks in the Preferences page.
// The device is opened in the background (see DeviceSwitch), so that the
// window stays responsive while the built-in synthesizer starts and the
// first note after the choice is on time; ready() says when it is done.
class DeviceChoice : public QObject {
    Q_OBJECT
public:
    // Both must outlive the choice.
    DeviceChoice(NotePlayer& player, MidiOutput& midi);
    ~DeviceChoice() override;

    // Stops the player, makes `choice` the chosen device (0 none, k entry
    // k-1 of MidiOutput::deviceNames(), which it lists again) and starts
    // opening it. ready(choice, ...) follows on this object's thread.
    void choose(int choice);

signals:
    // The opening of `choice` has ended: opened is false for no device or a
    // device that cannot be opened (its first note then reports the error).
    void ready(int choice, bool opened);

private:
    DeviceSwitch switch_;
};
