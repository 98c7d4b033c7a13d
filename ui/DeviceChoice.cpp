#include "ui/DeviceChoice.h"

DeviceChoice::DeviceChoice(NotePlayer& player, MidiOutput& midi) : switch_(player, midi) {}

// The switch, destroyed before the QObject part, waits for the opening; a
// ready() it posted meanwhile is dropped with the object.
DeviceChoice::~DeviceChoice() = default;

void DeviceChoice::choose(int choice)
{
    switch_.choose(choice, [this, choice](bool opened) {
        QMetaObject::invokeMethod(
            this, [this, choice, opened] { emit ready(choice, opened); }, Qt::QueuedConnection);
    });
}
