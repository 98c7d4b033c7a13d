/*
 * Probes for the sequencer, supplies the two error callbacks and reads port names in RtMidi's
 * order, so a name's position is the number openPort takes.
 */
#include "sound/sequencer/SequencerClient.h"

#include <alsa/asoundlib.h>

namespace alsaSequencer {

bool present()
{
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
    return true;
}

void ignoreError(RtMidiError::Type, const std::string&, void*) {}

// The string must live as long as this callback is set; a later error replaces an earlier one.
void keepError(RtMidiError::Type, const std::string& message, void* text)
{
    *static_cast<std::string*>(text) = message;
}

std::vector<std::string> portNames(RtMidi& client)
{
    std::vector<std::string> names;
    const unsigned count = client.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names.push_back(client.getPortName(i));
    return names;
}

} // namespace alsaSequencer
