/*
 * Sends through one RtMidi client that exists only while a port is open. An index refers to the
 * names kept by the last outputNames call, so that call must come before open.
 */
#include "sound/sequencer/SequencerOutputs.h"

#include "sound/sequencer/SequencerClient.h"
#include "sound/sequencer/SequencerLogs.h"

using alsaSequencer::makeClient;
using alsaSequencer::portNames;

SequencerOutputs::SequencerOutputs()
{
    silenceSequencerLogs();
}

SequencerOutputs::~SequencerOutputs() = default;

std::vector<std::string> SequencerOutputs::outputNames()
{
    std::unique_ptr<RtMidiOut> client = makeClient<RtMidiOut>();
    listed_ = client ? portNames(*client) : std::vector<std::string>{};
    return listed_;
}

std::string SequencerOutputs::open(int index)
{
    // The old port goes first, so a failed opening leaves none open and send does nothing.
    close();
    if (index < 0 || index >= static_cast<int>(listed_.size()))
        return "port gone";
    std::unique_ptr<RtMidiOut> client = makeClient<RtMidiOut>();
    if (!client)
        return "no ALSA sequencer";
    std::vector<std::string> names = portNames(*client);
    for (unsigned i = 0; i < names.size(); ++i) {
        // If A, B, C were listed and A has gone since, index 1 still means B, now found at i = 0.
        // Of equal names the first is taken.
        if (names[i] != listed_[static_cast<std::size_t>(index)])
            continue;
        std::string failure;
        client->setErrorCallback(alsaSequencer::keepError, &failure);
        client->openPort(i, alsaSequencer::ClientName);
        // The client outlives this call but failure does not, so the callback must stop pointing
        // at it before the client is kept.
        client->setErrorCallback(alsaSequencer::ignoreError, nullptr);
        if (!client->isPortOpen())
            return failure.empty() ? "the port refused the connection" : failure;
        out_ = std::move(client);
        return {};
    }
    return "port gone";
}

void SequencerOutputs::send(const MidiMessage& message)
{
    if (!out_)
        return;
    const unsigned char bytes[3] = {message.status, message.data1, message.data2};
    out_->sendMessage(bytes, static_cast<std::size_t>(message.byteCount()));
}

void SequencerOutputs::close()
{
    out_.reset();
}
