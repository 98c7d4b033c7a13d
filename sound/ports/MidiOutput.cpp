/*
 * Sends notes to one chosen device, opening it at the first note if nobody has done so before. Two
 * locks share the work: the device lock spans listing, opening and closing, while the MIDI lock
 * guards the state and each send. Where both are needed, the device lock is taken first; the
 * opposite order could deadlock. A choice resets the open state, the remembered programs and any
 * failure, and a failed opening then stands until the next choice.
 */
#include "sound/ports/MidiOutput.h"

#include <algorithm>

MidiOutput::MidiOutput(MidiPort& port) : port_(port)
{
    // No General MIDI program is -1, so the first note on each channel is preceded by a Program
    // Change.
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
    // The port is asked before the MIDI lock is taken, so a slow listing doesn't hold up notes on
    // an open device.
    std::vector<std::string> names = port_.outputNames();
    std::lock_guard lock(lock_);
    deviceNames_ = std::move(names);
    return !deviceNames_.empty();
}

bool MidiOutput::selectDevice(int choice)
{
    std::lock_guard device(deviceLock_);
    return selectWithDeviceLock(choice, {});
}

bool MidiOutput::selectNamedDevice(const std::string& name)
{
    std::lock_guard device(deviceLock_);
    return selectWithDeviceLock(0, name);
}

bool MidiOutput::selectWithDeviceLock(int choice, const std::string& name)
{
    bool wasOpen;
    {
        std::lock_guard lock(lock_);
        wasOpen = open_;
        // Cleared under the MIDI lock before the port closes: a send in progress has ended by
        // then, and later notes wait at the device lock until the choice is complete.
        open_ = false;
        channelProgram_.fill(-1);
        openFailure_.clear();
        failureReported_ = false;
    }
    if (wasOpen)
        port_.close();
    bool listed = listWithDeviceLock();
    std::lock_guard lock(lock_);
    const int count = static_cast<int>(deviceNames_.size());
    // A given name wins, even if it isn't listed now. With two devices, choice 2 keeps the second
    // one's name, while choice 5 keeps no name and only its number.
    selectedName_ = !name.empty() ? name
        : choice > 0 && choice <= count ? deviceNames_[static_cast<std::size_t>(choice - 1)]
                                        : std::string();
    selectedDevice_ = choice;
    return listed;
}

int MidiOutput::rowWithLock() const
{
    if (selectedName_.empty())
        return selectedDevice_;
    // The name is looked up afresh because a new listing may move the device. A missing name gives
    // count + 1, so 3 with two devices listed, which openWithDeviceLock reports as not connected.
    auto found = std::find(deviceNames_.begin(), deviceNames_.end(), selectedName_);
    return static_cast<int>(found - deviceNames_.begin()) + 1;
}

bool MidiOutput::openDevice()
{
    std::lock_guard device(deviceLock_);
    return openWithDeviceLock();
}

bool MidiOutput::openWithDeviceLock()
{
    int row;
    int count;
    {
        std::lock_guard lock(lock_);
        if (open_)
            return true;
        // A failure is remembered, so later notes don't try the port again.
        if (!openFailure_.empty())
            return false;
        row = rowWithLock();
        count = static_cast<int>(deviceNames_.size());
    }
    if (row == 0)
        return false;
    // The listing changes only under the device lock, so the row is still
    // the port's entry of the chosen device.
    std::string failure = row > count ? NotConnectedText : port_.open(row - 1);
    // The MIDI lock was free while the port opened, so the getters didn't have to wait for it.
    std::lock_guard lock(lock_);
    if (!failure.empty()) {
        openFailure_ = std::move(failure);
        return false;
    }
    open_ = true;
    return true;
}

int MidiOutput::selectedDevice() const
{
    std::lock_guard lock(lock_);
    return rowWithLock();
}

std::string MidiOutput::selectedName() const
{
    std::lock_guard lock(lock_);
    return selectedName_;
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
    // deliverNote has released both locks by now, so the error handler runs without them.
    if (deliverNote(note) == Delivery::OpenFailed)
        reportOpenError();
}

MidiOutput::Delivery MidiOutput::deliverNote(const ChannelNote& note)
{
    {
        std::lock_guard lock(lock_);
        if (rowWithLock() == 0)
            return Delivery::NoDevice;
        // Holding the MIDI lock through the send keeps selectWithDeviceLock from closing the port
        // under it.
        if (open_) {
            send(note);
            return Delivery::Sent;
        }
        if (!openFailure_.empty())
            return Delivery::OpenFailed;
    }
    // The first note after a choice opens the device. The device lock keeps
    // it open until the note is sent.
    std::lock_guard device(deviceLock_);
    // Looks at the state again, since another thread may have opened the device or changed the
    // choice in between.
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
    // If channel 4 last had program 25, a note with 25 goes out alone, while one with 30 sends a
    // Program Change first.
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
    // The receiver may have dropped its programs on reset, so each channel must be told again.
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
    std::string text;
    {
        std::lock_guard lock(lock_);
        // The failure is empty when the choice became no device while the note waited; there is
        // nothing to tell then.
        if (openFailure_.empty() || failureReported_)
            return;
        failureReported_ = true;
        // Copied so that the call below happens outside the lock and the handler can use this
        // object.
        handler = openErrorHandler_;
        const std::string device = selectedName_.empty() ? std::to_string(selectedDevice_) : selectedName_;
        text = std::string(OpenErrorText) + " \"" + device + "\": " + openFailure_;
    }
    if (handler)
        handler(text);
}
