#include "PlayerRig.h"

#include <algorithm>
#include <tuple>

namespace {

using Cells = std::vector<std::pair<int, int>>; // string, cell

void mark(FretboardDoc& doc, int mode, const Cells& cells)
{
    doc.setMode(mode);
    for (auto [string, cell] : cells)
        doc.markCell(string, cell);
}

struct Expected {
    bool on;
    int channel;
    int note;
    long long ms;
};

// Every note message at exactly its time. Messages due at one moment on
// different voices may go out in either order; on one channel their order
// counts (a Note Off before the next Note On), so both lists are compared
// sorted by time and channel, keeping the order within a channel.
void expectEvents(std::vector<NoteEvent> events, std::vector<Expected> expected)
{
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return std::tie(a.ms, a.channel) < std::tie(b.ms, b.channel);
    });
    std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return std::tie(a.ms, a.channel) < std::tie(b.ms, b.channel);
    });
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const NoteEvent& e = events[i];
        const Expected& x = expected[i];
        EXPECT_EQ(e.on, x.on) << "message " << i;
        EXPECT_EQ(e.channel, x.channel) << "message " << i;
        EXPECT_EQ(e.note, x.note) << "message " << i;
        EXPECT_EQ(e.velocity, x.on ? 100 : 1) << "message " << i;
        EXPECT_EQ(e.ms, x.ms) << "message " << i;
    }
}

// The Note On and Note Off of each note on its channel.
std::vector<Expected> notesAt(const std::vector<int>& notes, const std::vector<int>& channels,
                              const std::vector<long long>& starts, int duration)
{
    std::vector<Expected> expected;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        expected.push_back({true, channels[i], notes[i], starts[i]});
        expected.push_back({false, channels[i], notes[i], starts[i] + duration});
    }
    return expected;
}

} // namespace

TEST(PlayRequests, PlayTuningSoundsEachStringAfterTheTuningDelay)
{
    PlayerRig rig; // tuning delay 60, note duration 120
    rig.request(PlayRequest::Tuning);
    rig.finish();
    expectEvents(rig.events(), notesAt({40, 45, 50, 55, 59, 64}, {5, 4, 3, 2, 1, 0},
                                       {0, 60, 120, 180, 240, 300}, 120));
    // Each channel's first note carries the instrument's program.
    int programChanges = 0;
    for (const TimedMessage& m : rig.port.messages())
        programChanges += m.message == MidiMessage::programChange(m.message.channel(), 25) ? 1 : 0;
    EXPECT_EQ(programChanges, 6);
}

TEST(PlayRequests, MandolinTuningStrikesEveryCourseTwice)
{
    PlayerRig rig;
    rig.useInstrument("Mandolin"); // strings 0..3: 76 69 62 55
    rig.request(PlayRequest::Tuning);
    rig.finish();
    std::vector<Expected> expected;
    const int notes[] = {76, 69, 62, 55};
    for (int channel = 0; channel < 4; ++channel) {
        const int note = notes[channel];
        const long long start = 60 * (3 - channel);
        expected.insert(expected.end(), {{true, channel, note, start},
                                         {false, channel, note, start + 80},
                                         {true, channel, note, start + 80},
                                         {false, channel, note, start + 200}});
    }
    expectEvents(rig.events(), expected);
}

TEST(PlayRequests, ChordRequestsInChordsMode)
{
    struct Case {
        PlayRequest request;
        std::vector<int> notes;
        std::vector<int> channels;
        int gap;
    };
    const Case cases[] = {
        {PlayRequest::Ascending, {64, 60, 55, 52, 48}, {0, 1, 2, 3, 4}, 40},  // string 0 to the last
        {PlayRequest::Descending, {48, 52, 55, 60, 64}, {4, 3, 2, 1, 0}, 40}, // last string to the first
        {PlayRequest::PluckChord, {48, 52, 55, 60, 64}, {4, 3, 2, 1, 0}, 5},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        mark(rig.doc, ModeChords, {{0, 12}, {1, 0}, {2, 12}, {3, 1}, {4, 2}}); // C major, open position
        rig.request(c.request);
        rig.finish();
        std::vector<long long> starts;
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            starts.push_back(c.gap * static_cast<long long>(i));
        expectEvents(rig.events(), notesAt(c.notes, c.channels, starts, 120));
    }
}

TEST(PlayRequests, ScaleRequestsInScalesModePlayASequence)
{
    struct Case {
        PlayRequest request;
        std::vector<int> notes;
    };
    const Case cases[] = {
        {PlayRequest::Ascending, {40, 42, 44, 45}},
        {PlayRequest::Descending, {45, 44, 42, 40}},
        {PlayRequest::PluckChord, {45, 44, 42, 40}}, // plays descending in Scales mode
    };
    for (const Case& c : cases) {
        PlayerRig rig; // scale note duration 50
        mark(rig.doc, ModeScales, {{5, 12}, {5, 1}, {5, 3}, {4, 12}});
        rig.request(c.request);
        rig.finish();
        // One after the other on the first voice: in one order on one channel.
        std::vector<long long> starts;
        for (std::size_t k = 0; k < c.notes.size(); ++k)
            starts.push_back(50 * static_cast<long long>(k));
        expectEvents(rig.events(), notesAt(c.notes, std::vector<int>(c.notes.size(), 0), starts, 50));
    }
}
