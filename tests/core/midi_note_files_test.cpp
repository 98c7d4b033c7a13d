// Reading the notes struck in a Standard MIDI File or a MIDI log, from
// small files made by hand here, whole and damaged.
#include "config/MidiLogNotes.h"
#include "config/StandardMidiFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Most significant byte first: 0x1234 in two bytes gives 12 34. Bits above the given size are
// dropped.
Bytes bigEndian(std::uint32_t value, int size)
{
    Bytes bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
    return bytes;
}

// Takes the first four characters of id, then the body's length. A chunk made here therefore
// states its true size, and a wrong length has to be patched in afterwards.
Bytes chunk(const char* id, const Bytes& body)
{
    return Bytes(id, id + 4) + bigEndian(std::uint32_t(body.size()), 4) + body;
}

// The header's body is six bytes: format, track count and 96 ticks to a quarter note. The track
// count is only announced, so it can differ from the chunks that follow.
Bytes header(int format, int tracks)
{
    return chunk("MThd", bigEndian(format, 2) + bigEndian(tracks, 2) + bigEndian(96, 2));
}

const Bytes EndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// Notes without a value mean that the file was refused, and error then says why; a readable file
// that strikes nothing gives an empty list instead.
struct Read {
    std::optional<std::vector<int>> notes;
    std::string error;
};

Read readSmf(const Bytes& bytes)
{
    Read r;
    r.notes = readStandardMidiFileNotes(bytes, r.error);
    return r;
}

} // namespace

TEST(StandardMidiFile, ReadsTheStruckNotesInTimeOrder)
{
    struct Case {
        const char* what;
        Bytes file;
        std::vector<int> notes;
    };
    // In the running status case 64 and 67 reuse the 0x91 before them, and 60 with velocity 0
    // strikes nothing. In the format 1 case 0x81 0x00 is one delta time of 1 * 128 + 0 = 128. The
    // first track strikes 40 at 0 and 50 at 128, the second 45 at 64 and 55 at 64 + 128 = 192,
    // which merges to 40, 45, 50, 55.
    const Case cases[] = {
        {"format 0, a Note On then its Note Off",
         header(0, 1) + chunk("MTrk", Bytes{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0} + EndOfTrack), {60}},
        {"running status, a velocity of 0 ends a note",
         header(0, 1) + chunk("MTrk", Bytes{0x00, 0x91, 60, 90, 0x00, 64, 90, 0x10, 60, 0, 0x00, 67, 1} + EndOfTrack),
         {60, 64, 67}},
        {"meta events and system exclusive are passed over",
         header(0, 1)
             + chunk("MTrk",
                     Bytes{0x00, 0xFF, 0x03, 0x04, 'L', 'e', 'a', 'd', 0x00, 0xF0, 0x03, 0x7E, 0x09, 0xF7, 0x00, 0x90,
                           62, 80, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 65, 80}
                         + EndOfTrack),
         {62, 65}},
        {"one-byte and two-byte channel messages between the notes",
         header(0, 1)
             + chunk("MTrk", Bytes{0x00, 0xC0, 25, 0x00, 0xB0, 7, 100, 0x00, 0xD0, 40, 0x00, 0xE0, 0, 64, 0x00, 0x90,
                                   48, 70}
                                 + EndOfTrack),
         {48}},
        {"format 1: the tracks merged by time, a long delta time",
         header(1, 2) + chunk("MTrk", Bytes{0x00, 0x90, 40, 90, 0x81, 0x00, 0x90, 50, 90} + EndOfTrack)
             + chunk("MTrk", Bytes{0x40, 0x92, 45, 90, 0x81, 0x00, 0x92, 55, 90} + EndOfTrack),
         {40, 45, 50, 55}},
        {"a chunk of another kind and bytes after End of Track",
         header(0, 1) + chunk("XFIH", Bytes{1, 2, 3})
             + chunk("MTrk", Bytes{0x00, 0x90, 70, 90} + EndOfTrack + Bytes{0xF3, 0xF3}), {70}},
        {"a track without End of Track", header(0, 1) + chunk("MTrk", Bytes{0x00, 0x90, 71, 90}), {71}},
        {"no notes", header(0, 1) + chunk("MTrk", EndOfTrack), {}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(isStandardMidiFile(c.file)) << c.what;
        Read r = readSmf(c.file);
        ASSERT_TRUE(r.notes) << c.what << ": " << r.error;
        EXPECT_EQ(*r.notes, c.notes) << c.what;
    }
}

TEST(StandardMidiFile, DamagedFilesAreToldApart)
{
    const Bytes track = chunk("MTrk", Bytes{0x00, 0x90, 60, 100} + EndOfTrack);
    Bytes cutTrack = header(0, 1) + track;
    // Drops the last three bytes of End of Track while the track's length still says eight, so
    // only five of them are there.
    cutTrack.resize(cutTrack.size() - 3);
    Bytes longChunk = header(0, 1) + track;
    // The header takes 14 bytes and the length's lowest byte is the eighth of the track chunk, so
    // this is index 14 + 7 = 21. The length was 8 before.
    longChunk[header(0, 1).size() + 7] = 0x40; // the track's length says 64 more
    struct Case {
        const char* what;
        Bytes file;
        const char* error;
    };
    // Each row expects the exact message. In the delta time case a set top bit announces another
    // byte, so four bytes of 0x81 ask for a fifth. In the running status case the meta event
    // clears the 0x90, which leaves 62 as a data byte without a status.
    const Case cases[] = {
        {"no header", Bytes{'R', 'I', 'F', 'F'}, "not a MIDI file"},
        {"an empty file", Bytes{}, "not a MIDI file"},
        {"header cut off", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0}, "the MIDI file's header is cut off"},
        {"header shorter than six", chunk("MThd", Bytes{0, 0, 0, 1}) + track, "the MIDI file's header is cut off"},
        {"format 2", header(2, 1) + track, "MIDI file format 2 is not read (only 0 and 1)"},
        {"fewer tracks than announced", header(1, 2) + track, "track 2 of 2 is missing or cut off"},
        {"a track cut off", cutTrack, "track 1 of 1 is missing or cut off"},
        {"a track longer than the file", longChunk, "track 1 of 1 is missing or cut off"},
        {"a data byte before any status", header(0, 1) + chunk("MTrk", Bytes{0x00, 60, 100} + EndOfTrack),
         "track 1: a data byte comes before any status byte"},
        {"running status ended by a meta event",
         header(0, 1) + chunk("MTrk", Bytes{0x00, 0x90, 60, 9, 0x00, 0xFF, 0x01, 0x00, 0x00, 62, 9} + EndOfTrack),
         "track 1: a data byte comes before any status byte"},
        {"a delta time of five bytes", header(0, 1) + chunk("MTrk", Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 1, 1}),
         "track 1: a delta time is cut off or longer than four bytes"},
        {"a message cut off by the track's end", header(0, 1) + chunk("MTrk", Bytes{0x00, 0x90, 60}),
         "track 1: a channel message is cut off"},
        {"a status byte where a data byte belongs", header(0, 1) + chunk("MTrk", Bytes{0x00, 0x90, 60, 0x90}),
         "track 1: a channel message is cut off"},
        {"a meta event longer than its track", header(0, 1) + chunk("MTrk", Bytes{0x00, 0xFF, 0x01, 0x7F, 'x'}),
         "track 1: a meta event or system exclusive message runs past the track's end"},
        {"a system exclusive length cut off", header(0, 1) + chunk("MTrk", Bytes{0x00, 0xF0, 0x81}),
         "track 1: a meta event or system exclusive message runs past the track's end"},
        {"a status byte of a live stream only", header(0, 1) + chunk("MTrk", Bytes{0x00, 0xF8}),
         "track 1: status byte F8 has no place in a MIDI file"},
        {"a delta time and nothing after it", header(0, 1) + chunk("MTrk", Bytes{0x00}),
         "track 1: the track ends after a delta time"},
    };
    for (const Case& c : cases) {
        Read r = readSmf(c.file);
        EXPECT_FALSE(r.notes) << c.what;
        EXPECT_EQ(r.error, c.error) << c.what;
    }
}

TEST(StandardMidiFile, EveryCutOfAWholeFileIsRefusedOrReadSafely)
{
    const Bytes file = header(1, 2) + chunk("MTrk", Bytes{0x00, 0x90, 40, 90, 0x00, 0xFF, 0x01, 0x02, 'h', 'i'} + EndOfTrack)
        + chunk("MTrk", Bytes{0x00, 0xF0, 0x02, 0x01, 0xF7, 0x00, 0x92, 45, 90} + EndOfTrack);
    // Takes every proper beginning, the empty one included. None can be read: the header announces
    // two tracks, so even a cut exactly between chunks leaves one missing, and a cut inside a
    // chunk leaves less than its length says.
    for (std::size_t size = 0; size < file.size(); ++size) {
        Read r = readSmf(Bytes(file.begin(), file.begin() + std::ptrdiff_t(size)));
        EXPECT_FALSE(r.notes) << size << " bytes";
        EXPECT_FALSE(r.error.empty()) << size << " bytes";
    }
    // The uncut file is read, so the refusals above come from the cuts alone.
    ASSERT_TRUE(readSmf(file).notes);
}

// The status is hexadecimal in upper or lower case, the data bytes decimal. A Note On with
// velocity 0 strikes nothing, so 9F 50 0 is left out while 9a 52 1 is kept. An empty line, a
// carriage return, a closing space and a last line without a newline are all accepted.
TEST(MidiLogNotes, ReadsTheNoteOnsOfTheLog)
{
    // As play --midi-log writes it: a Program Change, Note Ons and Note
    // Offs on two channels, a System Reset.
    const std::string log = "0 C0 25 0\n"
                            "0 90 40 127\n"
                            "500 91 45 127\n"
                            "1000 80 40 0\n"
                            "1500 81 45 0\n"
                            "\n"
                            "1500 9F 50 0\r\n"
                            "1600 9a 52 1 \n"
                            "1600 FF 255 0";
    std::string error;
    std::optional<std::vector<int>> notes = readMidiLogNotes(log, error);
    ASSERT_TRUE(notes) << error;
    EXPECT_EQ(*notes, (std::vector<int>{40, 45, 52}));
}

// One bad line refuses the whole log, even after good ones. Empty lines count towards the number,
// so two of them put the bad line at 3. A status of 190 does not fit in a byte, and a Note On's
// data must stay below 128, although the FF line of the test above passes with 255.
TEST(MidiLogNotes, ALineOfAnotherFormIsNamed)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"MThx", "line 1"},
        {"0 90 40 127\n0 90 40\n", "line 2"},
        {"0 90 40 127 5\n", "line 1"},
        {"0 190 40 127\n", "line 1"},
        {"-5 90 40 127\n", "line 1"},
        {"0 90 x 127\n", "line 1"},
        {"\n\n0 90 128 100\n", "line 3"},
        {"0 90 40 127\n\n0 G0 1 1\n", "line 3"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readMidiLogNotes(c.text, error)) << c.text;
        EXPECT_EQ(error, std::string(c.error) + ": not a \"MS STATUS DATA1 DATA2\" MIDI log line") << c.text;
    }
}
