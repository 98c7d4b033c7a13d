/*
 * Sends MIDI messages to ALSA sequencer ports through RtMidi. Listing uses a short-lived client
 * and keeps the names it found; opening makes a fresh client and searches for the kept name,
 * because port numbers can shift between the two. An index therefore means a place in the last
 * listing, and open fails until outputNames has found something.
 */
#include "sound/AlsaPorts.h"

#include "sound/SoundLibraryLogs.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>

namespace {

constexpr const char* ClientName = "Koramund";

void ignoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

// RtMidi reports a missing sequencer on stderr before it throws, so ask
// alsa-lib first.
bool sequencerPresent()
{
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
    return true;
}

std::unique_ptr<RtMidiOut> makeClient()
{
    if (!sequencerPresent())
        return nullptr;
    try {
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, ClientName);
        // With a callback set, RtMidi hands later errors to it instead of throwing or printing, so
        // a failed openPort shows only through isPortOpen.
        out->setErrorCallback(ignoreRtMidiError, nullptr);
        return out;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

std::vector<std::string> portNames(RtMidiOut& out)
{
    std::vector<std::string> names;
    unsigned count = out.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names.push_back(out.getPortName(i));
    return names;
}

} // namespace

AlsaPorts::AlsaPorts()
{
    silenceSoundLibraryLogs();
}

AlsaPorts::~AlsaPorts() = default;

std::vector<std::string> AlsaPorts::outputNames()
{
    std::unique_ptr<RtMidiOut> client = makeClient();
    listed_ = client ? portNames(*client) : std::vector<std::string>{};
    return listed_;
}

bool AlsaPorts::open(int index)
{
    close();
    if (index < 0 || index >= static_cast<int>(listed_.size()))
        return false;
    std::unique_ptr<RtMidiOut> client = makeClient();
    if (!client)
        return false;
    std::vector<std::string> names = portNames(*client);
    for (unsigned i = 0; i < names.size(); ++i) {
        if (names[i] != listed_[static_cast<std::size_t>(index)])
            continue;
        client->openPort(i, ClientName);
        if (!client->isPortOpen())
            return false;
        // Only a client with an open port is kept; after a failed attempt out_ is empty and send
        // does nothing.
        out_ = std::move(client);
        return true;
    }
    return false;
}

void AlsaPorts::send(const MidiMessage& message)
{
    if (!out_)
        return;
    // The array holds three bytes, but a Program Change has only two and a System Reset one, so
    // byteCount sets the length sent.
    const unsigned char bytes[3] = {message.status, message.data1, message.data2};
    out_->sendMessage(bytes, static_cast<std::size_t>(message.byteCount()));
}

void AlsaPorts::close()
{
    out_.reset();
}
