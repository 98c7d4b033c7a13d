/*
 * Guards one MIDI port with a mutex and opens it late: choosing a device closes the old one, lists
 * again and stores the number, and the next note does the opening. The last program sent on each
 * channel is remembered, so that a Program Change goes out only when it differs. The stop and
 * error callbacks are copied under the lock and called after its release, because they may call
 * back into this object and the mutex is not recursive.
 */
#include "sound/MidiOutput.h"

#include "config/PreferenceSettings.h"

MidiOutput::MidiOutput(MidiPort& port) : port_(port)
{
    // -1 is no MIDI program, so the first note on a channel is preceded by a Program Change.
    channelProgram_.fill(-1);
}

MidiOutput::~MidiOutput()
{
    // This has to come before the lock is taken: stopping the player joins its worker, which may
    // be waiting to deliver a note, and then calls resetDevice, which locks the same mutex.
    stopPlayer();
    std::lock_guard lock(lock_);
    if (open_)
        port_.close();
    open_ = false;
}

bool MidiOutput::enumerateDevices()
{
    std::lock_guard lock(lock_);
    return listDevices();
}

bool MidiOutput::listDevices()
{
    deviceNames_ = port_.outputNames();
    devicesListed_ = !deviceNames_.empty();
    return devicesListed_;
}

bool MidiOutput::selectDevice(int choice)
{
    stopPlayer();
    std::lock_guard lock(lock_);
    if (open_)
        port_.close();
    open_ = false;
    // The next device has not received the programs sent to the old one, so every channel must
    // announce its program again.
    channelProgram_.fill(-1);
    bool listed = listDevices();
    // The choice is stored whatever the listing found; one that cannot be opened shows up as
    // OpenFailed at the next note.
    selectedDevice_ = choice;
    return listed;
}

int MidiOutput::selectedDevice() const
{
    std::lock_guard lock(lock_);
    return selectedDevice_;
}

bool MidiOutput::devicesListed() const
{
    std::lock_guard lock(lock_);
    return devicesListed_;
}

int MidiOutput::deviceCount() const
{
    std::lock_guard lock(lock_);
    return static_cast<int>(deviceNames_.size());
}

std::vector<std::string> MidiOutput::deviceNames() const
{
    std::lock_guard lock(lock_);
    return deviceNames_;
}

int MidiOutput::currentProgram() const
{
    std::lock_guard lock(lock_);
    return currentProgram_;
}

void MidiOutput::setCurrentProgram(int program)
{
    std::lock_guard lock(lock_);
    currentProgram_ = program;
}

void MidiOutput::sendNote(int note, int velocity, int channel, bool on)
{
    if (deliverNote(note, velocity, channel, on) == Delivery::OpenFailed)
        reportOpenError();
}

MidiOutput::Delivery MidiOutput::deliverNote(int note, int velocity, int channel, bool on)
{
    // Opening, the program check and the note form one step, so that no
    // other caller's message comes between a Program Change and its note.
    std::lock_guard lock(lock_);
    if (selectedDevice_ == 0)
        return Delivery::NoDevice;
    if (!open_) {
        // Choices count from 1 and port indexes from 0: choice 3 opens index 2.
        if (!port_.open(selectedDevice_ - 1))
            return Delivery::OpenFailed;
        open_ = true;
    }
    // The mask keeps the index within the 16 entries; channel 17, for example, would use entry 1.
    int& channelProgram = channelProgram_[static_cast<std::size_t>(channel & 0x0F)];
    if (channelProgram != currentProgram_) {
        port_.send(MidiMessage::programChange(channel, currentProgram_));
        channelProgram = currentProgram_;
    }
    port_.send(on ? MidiMessage::noteOn(channel, note, velocity)
                  : MidiMessage::noteOff(channel, note, velocity));
    return Delivery::Sent;
}

void MidiOutput::resetDevice()
{
    std::lock_guard lock(lock_);
    if (open_)
        port_.send(MidiMessage::systemReset());
}

void MidiOutput::setOpenErrorHandler(std::function<void(const std::string&)> handler)
{
    std::lock_guard lock(lock_);
    openErrorHandler_ = std::move(handler);
}

void MidiOutput::reportOpenError()
{
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(lock_);
        handler = openErrorHandler_;
    }
    if (handler)
        handler(OpenErrorText);
}

void MidiOutput::setPlayerStop(std::function<void()> stop)
{
    std::lock_guard lock(lock_);
    playerStop_ = std::move(stop);
}

void MidiOutput::stopPlayer()
{
    std::function<void()> stop;
    {
        std::lock_guard lock(lock_);
        stop = playerStop_;
    }
    if (stop)
        stop();
}

void MidiOutput::attachPreferences(PreferenceSettings& preferences)
{
    preferences.selectDevice = [this](int choice) { selectDevice(choice); };
}
