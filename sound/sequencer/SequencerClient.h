#pragma once

#include <RtMidi.h>

#include <memory>
#include <string>
#include <vector>

// What the ALSA input and output ports through RtMidi share.
namespace alsaSequencer {

// The name of the program's sequencer clients and of their ports.
inline constexpr const char* ClientName = "Koramund";

// Whether there is a sequencer to talk to. RtMidi reports a missing one on
// stderr before it throws, so alsa-lib is asked first.
bool present();

// For RtMidi's error callback: a failure shows in what the call returns
// (no port open), never on stderr or as an exception.
void ignoreError(RtMidiError::Type, const std::string&, void*);
// The same, keeping RtMidi's text in the std::string `text` points at.
void keepError(RtMidiError::Type, const std::string& message, void* text);

// A client of the sequencer (RtMidiIn or RtMidiOut); none without one.
template <typename Client>
std::unique_ptr<Client> makeClient()
{
    if (!present())
        return nullptr;
    try {
        auto client = std::make_unique<Client>(RtMidi::LINUX_ALSA, ClientName);
        client->setErrorCallback(ignoreError, nullptr);
        return client;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

// The names of the ports the client can open, as they are now.
std::vector<std::string> portNames(RtMidi& client);

} // namespace alsaSequencer
