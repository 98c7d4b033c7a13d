#include "sound/ports/DeviceSwitch.h"

DeviceSwitch::DeviceSwitch(NotePlayer& player, MidiOutput& midi) : player_(player), midi_(midi) {}

DeviceSwitch::~DeviceSwitch()
{
    waitUntilOpened();
}

void DeviceSwitch::choose(int choice, std::function<void(bool opened)> ready)
{
    waitUntilOpened();
    player_.stopPlayer();
    midi_.selectDevice(choice);
    opening_ = std::thread([this, ready = std::move(ready)] {
        bool opened = midi_.openDevice();
        if (ready)
            ready(opened);
    });
}

void DeviceSwitch::waitUntilOpened()
{
    if (opening_.joinable())
        opening_.join();
}
