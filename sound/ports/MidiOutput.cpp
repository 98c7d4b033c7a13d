#include "sound/ports/MidiOutput.h"

MidiOutput::MidiOutput(MidiPort& port) : port_(port)
{
    channelProgram_.fill(-1);
}

MidiOutput::~MidiOutput()
{
    std::lock_guard device(deviceLock_);
    if (open_)
        port_.close();
}

bool MidiOutput::enumerateDevices()
{
    std::lock_guard device(deviceLock_);
    return listWithDeviceLock();
}

bool MidiOutput::listWithDeviceLock()
{
    std::vector<std::string> names = port_.outputNames();
    std::lock_guard lock(lock_);
    deviceNames_ = std::move(names);
    return !deviceNames_.empty();
}

bool MidiOutput::selectDevice(int choice)
{
    std::lock_guard device(deviceLock_);
    bool wasOpen;
    {
        std::lock_guard lock(lock_);
        wasOpen = open_;
        open_ = false;
        channelProgram_.fill(-1);
    }
    if (wasOpen)
        port_.close();
    bool listed = listWithDeviceLock();
    std::lock_guard lock(lock_);
    selectedDevice_ = choice;
    return listed;
}

bool MidiOutput::openDevice()
{
    std::lock_guard device(deviceLock_);
    return openWithDeviceLock();
}

bool MidiOutput::openWithDeviceLock()
{
    int choice;
    {
        std::lock_guard lock(lock_);
        if (open_)
            return true;
        choice = selectedDevice_;
    }
    if (choice == 0 || !port_.open(choice - 1))
        return false;
    std::lock_guard lock(lock_);
    open_ = true;
    return true;
}

int MidiOutput::selectedDevice() const
{
    std::lock_guard lock(lock_);
    return selectedDevice_;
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

void MidiOutput::sendNote(const ChannelNote& note)
{
    if (deliverNote(note) == Delivery::OpenFailed)
        reportOpenError();
}

MidiOutput::Delivery MidiOutput::deliverNote(const ChannelNote& note)
{
    {
        std::lock_guard lock(lock_);
        if (selectedDevice_ == 0)
            return Delivery::NoDevice;
        if (open_) {
            send(note);
            return Delivery::Sent;
        }
    }
    // The first note after a choice opens the device. The device lock keeps
    // it open until the note is sent.
    std::lock_guard device(deviceLock_);
    if (!openWithDeviceLock())
        return Delivery::OpenFailed;
    std::lock_guard lock(lock_);
    send(note);
    return Delivery::Sent;
}

void MidiOutput::send(const ChannelNote& note)
{
    // The program check and the note form one step under the MIDI lock, so
    // that no other caller's message comes between a Program Change and its note.
    int& channelProgram = channelProgram_[static_cast<std::size_t>(note.channel & 0x0F)];
    if (channelProgram != note.program) {
        port_.send(MidiMessage::programChange(note.channel, note.program));
        channelProgram = note.program;
    }
    port_.send(note.on ? MidiMessage::noteOn(note.channel, note.note, note.velocity)
                       : MidiMessage::noteOff(note.channel, note.note, note.velocity));
}

void MidiOutput::resetDevice()
{
    std::lock_guard lock(lock_);
    if (!open_)
        return;
    port_.send(MidiMessage::systemReset());
    channelProgram_.fill(-1);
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
