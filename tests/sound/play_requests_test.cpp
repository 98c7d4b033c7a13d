#include "PlayerRig.h"
#include "sound/PlayRequests.h"

namespace {

using Cells = std::vector<std::pair<int, int>>; // string, cell

void mark(FretboardDoc& doc, const Cells& cells)
{
    doc.clearGrid();
    for (auto [string, cell] : cells)
        doc.markCell(string, cell);
}

std::vector<int> notesOf(const std::vector<NoteEvent>& events)
{
    std::vector<int> notes;
    for (const NoteEvent& e : events)
        notes.push_back(e.note);
    return notes;
}

} // namespace

TEST(PlayRequests, TuningRunsFromTheLastStringToTheFirst)
{
    PlayerRig rig;
    StagedNotes staged = tuningNotes(rig.doc);
    EXPECT_EQ(staged.notes, (std::vector<int>{40, 45, 50, 55, 59, 64}));
    EXPECT_EQ(staged.strings, (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST(PlayRequests, ChordTakesEachStringsHighestMarkedCell)
{
    PlayerRig rig;
    struct Case {
        const char* what;
        Cells cells;
        bool lastStringFirst;
        StagedNotes expected;
    };
    const Case cases[] = {
        {"open string outranks a fret", {{0, 12}, {0, 2}}, false, {{64}, {0}}},
        {"highest fret wins", {{1, 0}, {1, 2}}, false, {{62}, {1}}},
        {"strings in order", {{5, 2}, {0, 12}, {3, 1}}, false, {{64, 52, 43}, {0, 3, 5}}},
        {"strings in reverse", {{5, 2}, {0, 12}, {3, 1}}, true, {{43, 52, 64}, {5, 3, 0}}},
        {"rows past the last string are ignored", {{7, 2}, {2, 12}}, false, {{55}, {2}}},
        {"nothing marked", {}, true, {}},
    };
    for (const Case& c : cases) {
        mark(rig.doc, c.cells);
        EXPECT_EQ(chordNotes(rig.doc, c.lastStringFirst), c.expected) << c.what;
    }
}

TEST(PlayRequests, ScaleRunsOverStringsAndCellsInPlayingOrder)
{
    PlayerRig rig;
    // Last string: open, fret 2, fret 5; fifth string: fret 1 and open.
    mark(rig.doc, {{5, 12}, {5, 1}, {5, 4}, {4, 0}, {4, 12}});
    EXPECT_EQ(scaleNotes(rig.doc, true), (std::vector<int>{40, 42, 45, 45, 46}));
    EXPECT_EQ(scaleNotes(rig.doc, false), (std::vector<int>{46, 45, 45, 42, 40}));
}

TEST(PlayRequests, PlayTuningSoundsEachStringAfterTheTuningDelay)
{
    PlayerRig rig;
    rig.markRequest();
    playRequest(rig.player, PlayRequest::Tuning);
    rig.finish();
    std::vector<TimedMessage> messages = rig.port.messages();
    std::vector<NoteEvent> events = rig.timedEvents();
    std::vector<NoteEvent> ons = onlyOns(events);
    ASSERT_EQ(ons.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const NoteEvent& on = ons[static_cast<std::size_t>(i)];
        EXPECT_EQ(on.note, (std::vector<int>{40, 45, 50, 55, 59, 64})[static_cast<std::size_t>(i)]);
        EXPECT_EQ(on.channel, 5 - i);
        EXPECT_AT_MS(on.ms, 60.0 * i);
        auto off = std::find_if(events.begin(), events.end(), [&](const NoteEvent& e) {
            return !e.on && e.channel == on.channel;
        });
        ASSERT_NE(off, events.end());
        EXPECT_AT_MS(off->ms, 60.0 * i + 120);
    }
    // Each channel's first note carries the instrument's program.
    int programChanges = 0;
    for (const TimedMessage& m : messages)
        programChanges += m.message.kind() == 0xC0 && m.message.data1 == 25 ? 1 : 0;
    EXPECT_EQ(programChanges, 6);
}

TEST(PlayRequests, MandolinTuningStrikesEveryCourseTwice)
{
    PlayerRig rig;
    rig.useInstrument("Mandolin");
    rig.markRequest();
    playRequest(rig.player, PlayRequest::Tuning);
    rig.finish();
    std::vector<NoteEvent> events = rig.timedEvents();
    ASSERT_EQ(events.size(), 16u);
    for (int channel = 0; channel < 4; ++channel) {
        std::vector<NoteEvent> own;
        for (const NoteEvent& e : events) {
            if (e.channel == channel)
                own.push_back(e);
        }
        ASSERT_EQ(own.size(), 4u);
        double start = 60.0 * (3 - channel);
        EXPECT_TRUE(own[0].on && !own[1].on && own[2].on && !own[3].on);
        EXPECT_AT_MS(own[0].ms, start);
        EXPECT_AT_MS(own[1].ms, start + 80);
        EXPECT_AT_MS(own[2].ms, start + 80);
        EXPECT_AT_MS(own[3].ms, start + 200);
    }
}

TEST(PlayRequests, ChordRequestsInChordsMode)
{
    struct Case {
        PlayRequest request;
        std::vector<int> notes;
        double gap;
    };
    const Case cases[] = {
        {PlayRequest::Ascending, {64, 60, 55, 52, 48}, 40},  // string 0 to the last
        {PlayRequest::Descending, {48, 52, 55, 60, 64}, 40}, // last string to the first
        {PlayRequest::PluckChord, {48, 52, 55, 60, 64}, 5},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        rig.doc.setMode(ModeChords);
        mark(rig.doc, {{0, 12}, {1, 0}, {2, 12}, {3, 1}, {4, 2}}); // C major, open position
        rig.markRequest();
        playRequest(rig.player, c.request);
        rig.finish();
        std::vector<NoteEvent> ons = onlyOns(rig.timedEvents());
        EXPECT_EQ(notesOf(ons), c.notes);
        for (std::size_t i = 0; i < ons.size(); ++i)
            EXPECT_AT_MS(ons[i].ms, c.gap * static_cast<double>(i));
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
        PlayerRig rig;
        mark(rig.doc, {{5, 12}, {5, 1}, {5, 3}, {4, 12}});
        rig.markRequest();
        playRequest(rig.player, c.request);
        rig.finish();
        std::vector<NoteEvent> events = rig.timedEvents();
        std::vector<NoteEvent> ons = onlyOns(events);
        EXPECT_EQ(notesOf(ons), c.notes);
        for (std::size_t k = 0; k < events.size(); ++k) {
            EXPECT_EQ(events[k].channel, 0);
            EXPECT_EQ(events[k].on, k % 2 == 0);
            EXPECT_AT_MS(events[k].ms, 50.0 * static_cast<double>((k + 1) / 2));
        }
    }
}

TEST(PlayRequests, SearchModesPlayOnlyTheTuning)
{
    for (int mode : {ModeScaleSearch, ModeChordSearch}) {
        PlayerRig rig;
        rig.doc.setMode(mode);
        mark(rig.doc, {{0, 12}, {1, 0}});
        for (PlayRequest request : {PlayRequest::Ascending, PlayRequest::Descending, PlayRequest::PluckChord})
            playRequest(rig.player, request);
        rig.finish();
        EXPECT_TRUE(rig.port.messages().empty()) << mode;
        playRequest(rig.player, PlayRequest::Tuning);
        rig.finish();
        EXPECT_EQ(noteOns(rig.port.messages()).size(), 6u) << mode;
    }
}

TEST(PlayRequests, NothingMarkedPlaysNothing)
{
    for (int mode : {ModeScales, ModeChords}) {
        PlayerRig rig;
        rig.doc.setMode(mode);
        for (PlayRequest request : {PlayRequest::Ascending, PlayRequest::Descending, PlayRequest::PluckChord})
            playRequest(rig.player, request);
        rig.finish();
        EXPECT_TRUE(rig.port.messages().empty()) << mode;
    }
}
