/*
 * Stands in for a MIDI input, with one mutex guarding the listed names, the open input and its
 * receiver. A successful open() stores the receiver, inject() hands it messages from a second
 * thread, and close() or unplug() drops it, so that later messages go nowhere. Names and the
 * failure switch must be set before the open() they are to affect.
 */
#include "support/InjectingInPort.h"

#include <algorithm>
#include <thread>

std::vector<std::string> InjectingInPort::inputNames()
{
    std::lock_guard lock(mutex_);
    return names_;
}

bool InjectingInPort::open(const std::string& name, Receiver receive)
{
    std::lock_guard lock(mutex_);
    // The previous input is dropped before the checks, so a refused open leaves nothing open,
    // though its name is still recorded.
    open_.clear();
    receive_ = {};
    opened_.push_back(name);
    if (openFails_ || std::find(names_.begin(), names_.end(), name) == names_.end())
        return false;
    open_ = name;
    receive_ = std::move(receive);
    return true;
}

bool InjectingInPort::connected()
{
    std::lock_guard lock(mutex_);
    return !open_.empty();
}

void InjectingInPort::close()
{
    std::lock_guard lock(mutex_);
    open_.clear();
    receive_ = {};
}

void InjectingInPort::setNames(std::vector<std::string> names)
{
    std::lock_guard lock(mutex_);
    names_ = std::move(names);
}

void InjectingInPort::setOpenFails(bool fails)
{
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

void InjectingInPort::unplug()
{
    std::lock_guard lock(mutex_);
    std::erase(names_, open_);
    open_.clear();
    receive_ = {};
}

void InjectingInPort::inject(const std::vector<MidiMessage>& messages)
{
    // The receiver is called under the lock, as RtMidi's thread is ended
    // before its port closes: after close() it is never called.
    std::thread sender([this, &messages] {
        // The mutex is not recursive: a receiver must not call back into this port.
        std::lock_guard lock(mutex_);
        for (const MidiMessage& message : messages) {
            if (receive_)
                receive_(message);
        }
    });
    sender.join();
}

std::vector<std::string> InjectingInPort::opened() const
{
    std::lock_guard lock(mutex_);
    return opened_;
}

std::string InjectingInPort::openName() const
{
    std::lock_guard lock(mutex_);
    return open_;
}
