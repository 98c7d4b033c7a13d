/*
 * Opens one input by its name and turns the bytes RtMidi delivers into a MidiMessage for the
 * receiver. The name is looked up in a fresh listing, and the members are filled only once the
 * port is open, apart from the receiver, which must be there first. Messages then arrive in
 * deliver on RtMidi's thread until close ends it.
 */
#include "sound/sequencer/SequencerInputs.h"

#include "sound/sequencer/SequencerClient.h"
#include "sound/sequencer/SequencerLogs.h"

#include <algorithm>

namespace {

using alsaSequencer::makeClient;

// RtMidi names a port "client:port client-number:port-number".
bool isOwnPort(const std::string& name)
{
    // The colon is part of the test: "Koramund:in 129:0" is the program's own, "Koramund2:in
    // 130:0" is not.
    return name.rfind(std::string(alsaSequencer::ClientName) + ":", 0) == 0;
}

std::vector<std::string> inputsOf(RtMidiIn& client)
{
    std::vector<std::string> names = alsaSequencer::portNames(client);
    std::erase_if(names, isOwnPort);
    return names;
}

} // namespace

SequencerInputs::SequencerInputs()
{
    silenceSequencerLogs();
}

SequencerInputs::~SequencerInputs()
{
    close();
}

std::vector<std::string> SequencerInputs::inputNames()
{
    std::unique_ptr<RtMidiIn> client = makeClient<RtMidiIn>();
    return client ? inputsOf(*client) : std::vector<std::string>{};
}

bool SequencerInputs::open(const std::string& name, Receiver receive)
{
    close();
    std::unique_ptr<RtMidiIn> client = makeClient<RtMidiIn>();
    std::unique_ptr<RtMidiIn> lister = makeClient<RtMidiIn>();
    if (!client || !lister || isOwnPort(name))
        return false;
    // The unfiltered names, because openPort counts the program's own ports too; an index into
    // inputNames' list could open a neighbour.
    const std::vector<std::string> names = alsaSequencer::portNames(*client);
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return false;
    // The receiver is in place before the port delivers anything.
    receive_ = std::move(receive);
    client->setCallback(&SequencerInputs::deliver, this);
    client->openPort(static_cast<unsigned>(found - names.begin()), alsaSequencer::ClientName);
    if (!client->isPortOpen()) {
        receive_ = {};
        return false;
    }
    in_ = std::move(client);
    lister_ = std::move(lister);
    name_ = name;
    return true;
}

bool SequencerInputs::connected()
{
    if (!in_)
        return false;
    // in_ stays set when the device is unplugged, so the name is looked for in a new listing each
    // time.
    const std::vector<std::string> names = alsaSequencer::portNames(*lister_);
    return std::find(names.begin(), names.end(), name_) != names.end();
}

void SequencerInputs::close()
{
    // Closing the port ends and joins RtMidi's thread.
    in_.reset();
    // The receiver is cleared only after in_ has gone, since until then deliver may still be
    // calling it.
    lister_.reset();
    receive_ = {};
    name_.clear();
}

void SequencerInputs::deliver(double, std::vector<unsigned char>* bytes, void* self)
{
    // Only short messages: RtMidi leaves system exclusive, timing and
    // active sensing out by default.
    if (!bytes || bytes->empty() || bytes->size() > 3)
        return;
    MidiMessage message;
    // Absent data bytes become 0: the two bytes C0 05 give data1 = 5 and data2 = 0.
    message.status = (*bytes)[0];
    message.data1 = bytes->size() > 1 ? (*bytes)[1] : 0;
    message.data2 = bytes->size() > 2 ? (*bytes)[2] : 0;
    static_cast<SequencerInputs*>(self)->receive_(message);
}
