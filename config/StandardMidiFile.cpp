/*
 * Extracts struck notes from the bytes of a MIDI file. The header gives the track count, then
 * chunks are taken one by one, and each track's events are decoded by a bounded reader that
 * refuses to run past its span. Notes go through a callback, which stores them directly for one
 * track or with their ticks for several, to be sorted at the end. The first fault ends the read
 * with no result.
 */
#include "config/StandardMidiFile.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view HeaderId = "MThd";
constexpr std::string_view TrackId = "MTrk";
constexpr std::size_t HeaderBodySize = 6;

// A bounded reader over one span; every read says whether the bytes were there.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - position_; }

    bool byte(std::uint8_t& value)
    {
        if (atEnd())
            return false;
        value = bytes_[position_++];
        return true;
    }
    bool bigEndian(int size, std::uint32_t& value)
    {
        // Checked before anything is consumed, so a failed read leaves the position and the value
        // alone.
        if (left() < std::size_t(size))
            return false;
        value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | bytes_[position_++];
        return true;
    }
    // A variable-length quantity: at most four bytes, seven bits each.
    bool quantity(std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b))
                return false;
            // Seven bits enter from the right per byte: 0x81 0x48 gives 1, then 1 * 128 + 72 =
            // 200. The clear top bit of 0x48 ends the quantity.
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        // The fourth byte still had its continuation bit set.
        return false;
    }
    bool skip(std::size_t count)
    {
        if (left() < count)
            return false;
        position_ += count;
        return true;
    }
    bool id(std::string_view expected)
    {
        // On a mismatch the position stays put, so the caller can still step over the four bytes
        // of an unknown chunk id.
        if (left() < expected.size()
            || !std::equal(expected.begin(), expected.end(), bytes_.begin() + std::ptrdiff_t(position_)))
            return false;
        position_ += expected.size();
        return true;
    }
    // Has no check of its own: count must not exceed left(), which the caller tests first.
    std::span<const std::uint8_t> take(std::size_t count)
    {
        std::span<const std::uint8_t> part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

struct StruckNote {
    std::uint64_t tick = 0;
    int note = 0;
};

int dataBytesOf(std::uint8_t status)
{
    const int kind = status & 0xF0;
    // Program Change and Channel Pressure carry one data byte; the other channel messages carry
    // two.
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads one track's events, handing each note struck with its time to
// struck(tick, note); false with the fault in error.
template <typename Struck>
bool readTrack(std::span<const std::uint8_t> track, Struck&& struck, std::string& error)
{
    ByteReader in(track);
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!in.atEnd()) {
        std::uint32_t delta = 0;
        if (!in.quantity(delta)) {
            error = "a delta time is cut off or longer than four bytes";
            return false;
        }
        // Deltas add up for every event, including those passed over, or later notes would come
        // too early. The sum is 64 bits wide, so many large deltas do not overflow it.
        tick += delta;
        std::uint8_t first = 0;
        if (!in.byte(first)) {
            error = "the track ends after a delta time";
            return false;
        }
        if (first == 0xFF || first == 0xF0 || first == 0xF7) {
            // Meta events and system exclusive messages end running status.
            running = 0;
            std::uint8_t type = 0;
            if (first == 0xFF && !in.byte(type)) {
                error = "a meta event is cut off";
                return false;
            }
            std::uint32_t length = 0;
            if (!in.quantity(length) || !in.skip(length)) {
                error = "a meta event or system exclusive message runs past the track's end";
                return false;
            }
            if (first == 0xFF && type == 0x2F)
                return true; // End of Track
            continue;
        }
        // Assumes running status, where the byte just read is already the first data byte. After
        // 90 3C 40, the bytes 00 3E 40 are a delta of 0 and another Note On, for note 62. A status
        // byte resets taken to 0, and the loop below then overwrites this slot.
        std::uint8_t data[2] = {first, 0};
        int taken = 1;
        if (first & 0x80) {
            if (first >= 0xF0) {
                char text[64];
                std::snprintf(text, sizeof text, "status byte %02X has no place in a MIDI file", first);
                error = text;
                return false;
            }
            running = first;
            taken = 0;
        } else if (!running) {
            error = "a data byte comes before any status byte";
            return false;
        }
        // With a one-byte message under running status nothing is left to read, and the loop does
        // not run.
        for (int i = taken; i < dataBytesOf(running); ++i) {
            if (!in.byte(data[i]) || (data[i] & 0x80)) {
                error = "a channel message is cut off";
                return false;
            }
        }
        // A Note On with velocity 0 means note off, so it is not a strike.
        if ((running & 0xF0) == 0x90 && data[1] > 0)
            struck(tick, data[0]);
    }
    return true;
}

} // namespace

bool isStandardMidiFile(std::span<const std::uint8_t> bytes)
{
    return ByteReader(bytes).id(HeaderId);
}

std::optional<std::vector<int>> readStandardMidiFileNotes(std::span<const std::uint8_t> bytes,
                                                          std::string& error)
{
    ByteReader in(bytes);
    std::uint32_t headerSize = 0, format = 0, trackCount = 0, division = 0;
    if (!in.id(HeaderId)) {
        error = "not a MIDI file";
        return std::nullopt;
    }
    // The size is compared with the bytes after the size field; at least six must be there for the
    // three fields that follow.
    if (!in.bigEndian(4, headerSize) || headerSize < HeaderBodySize || headerSize > in.left()
        || !in.bigEndian(2, format) || !in.bigEndian(2, trackCount) || !in.bigEndian(2, division)) {
        error = "the MIDI file's header is cut off";
        return std::nullopt;
    }
    // Steps over the extra bytes of a longer header. It cannot fail, since the whole size was
    // checked against the bytes left above.
    in.skip(headerSize - HeaderBodySize);
    if (format > 1) {
        error = "MIDI file format " + std::to_string(format) + " is not read (only 0 and 1)";
        return std::nullopt;
    }

    // A single track is in time order as it stands: its notes are kept as
    // they come, without their times, so that a file of millions of notes
    // costs little more than its bytes. Several tracks are merged by time.
    std::vector<int> notes;
    std::vector<StruckNote> timed;
    auto struck = [&](std::uint64_t tick, int note) {
        if (trackCount == 1)
            notes.push_back(note);
        else
            timed.push_back({tick, note});
    };
    // Only track chunks advance the counter. The loop still ends, because every other chunk uses
    // up at least its eight bytes of id and size until the reads fail. A count of 0 gives an empty
    // list.
    for (std::uint32_t track = 0; track < trackCount;) {
        std::uint32_t size = 0;
        const bool isTrack = in.id(TrackId);
        if ((!isTrack && !in.skip(4)) || !in.bigEndian(4, size) || size > in.left()) {
            error = "track " + std::to_string(track + 1) + " of " + std::to_string(trackCount)
                + " is missing or cut off";
            return std::nullopt;
        }
        // Chunks of other kinds are passed over, as the format asks.
        std::span<const std::uint8_t> body = in.take(size);
        if (!isTrack)
            continue;
        ++track;
        if (!readTrack(body, struck, error)) {
            error = "track " + std::to_string(track) + ": " + error;
            return std::nullopt;
        }
    }

    if (trackCount == 1)
        return notes;
    // Tracks were appended in file order, and a stable sort by tick alone keeps that order for
    // notes struck at the same time.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const StruckNote& a, const StruckNote& b) { return a.tick < b.tick; });
    notes.reserve(timed.size());
    for (const StruckNote& s : timed)
        notes.push_back(s.note);
    return notes;
}
