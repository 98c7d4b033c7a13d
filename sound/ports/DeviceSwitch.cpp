/*
 * Changes devices in a fixed order: finish the last opening, stop the player, select, then open in
 * the background.
 */
#include "sound/ports/DeviceSwitch.h"

DeviceSwitch::DeviceSwitch(NotePlayer& player, MidiOutput& midi) : player_(player), midi_(midi) {}

DeviceSwitch::~DeviceSwitch()
{
    waitUntilOpened();
}

void DeviceSwitch::choose(int choice, std::function<void(bool opened)> ready)
{
    start([&] { midi_.selectDevice(choice); }, std::move(ready));
}

void DeviceSwitch::chooseNamed(const std::string& name, std::function<void(bool opened)> ready)
{
    start([&] { midi_.selectNamedDevice(name); }, std::move(ready));
}

void DeviceSwitch::start(const std::function<void()>& select, std::function<void(bool opened)> ready)
{
    // Assigning to a std::thread that is still joinable would end the program.
    waitUntilOpened();
    // Must come before the selection, which closes the old port: System Reset goes out only while
    // that is open.
    player_.stopPlayer();
    select();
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
