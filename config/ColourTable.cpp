/*
 * Holds the live colours and moves them between memory and colours.dat, a bare run of 32-bit words
 * without a header. Reading overlays the file's words on the table, so whatever the file lacks
 * keeps the value already there. When the file is missing or short, the table is completed from
 * Defaults and written back.
 */
#include "config/ColourTable.h"

#include "config/Archive.h"
#include "config/DamagedFile.h"
#include "config/FileIo.h"

const ColourTable::Values ColourTable::Defaults = {
    makeColour(201, 223, 189), makeColour(0, 0, 0),       makeColour(220, 146, 160),
    makeColour(68, 183, 149),  makeColour(215, 211, 85),  makeColour(204, 130, 144),
    makeColour(52, 167, 133),  makeColour(199, 195, 69),  makeColour(188, 114, 128),
    makeColour(36, 151, 117),  makeColour(183, 179, 53),  makeColour(172, 98, 112),
    makeColour(20, 135, 101),  makeColour(167, 163, 37),  makeColour(201, 223, 189),
    makeColour(0, 0, 0),       makeColour(198, 9, 41),    makeColour(134, 134, 134),
    makeColour(0, 0, 0),       makeColour(249, 240, 183), makeColour(255, 255, 255),
    makeColour(128, 128, 128),
};

// Positions must follow Entry, as in Defaults: "'A' Note" stands at 2, which is FirstNote plus
// pitch 0.
const std::array<const char*, ColourTable::Count> ColourTable::Names = {
    "Fretboard Background", "Fretboard Text", "'A' Note",  "'A#' Note", "'B' Note",
    "'C' Note",             "'C#' Note",      "'D' Note",  "'D#' Note", "'E' Note",
    "'F' Note",             "'F#' Note",      "'G' Note",  "'G#' Note", "Control Background",
    "Control Normal Text",  "Control Current Text",        "Control Disabled Text",
    "Tip Text",             "Tip Background", "Selected Note",          "Unselected Note",
};

Colour ColourTable::colour(int index) const
{
    if (index < 0 || index >= Count)
        return 0;
    return values_[index];
}

void ColourTable::setEntry(int index, Colour colour)
{
    if (index >= 0 && index < Count)
        values_[index] = colour & 0x00FFFFFF;
}

std::string ColourTable::loadColourTable(bool loadAtStartup)
{
    if (loadAtStartup)
        return readColourFile();
    values_ = Defaults;
    return {};
}

std::string ColourTable::readColourFile()
{
    auto bytes = readWholeFile(filePath_);
    // The table takes 22 * 4 = 88 bytes; a longer file is accepted and its extra bytes are
    // ignored.
    if (bytes && bytes->size() >= Count * sizeof(Colour)) {
        readColours(*bytes);
        return {};
    }
    // Must come before writeColourFile, which replaces the file at this path.
    const std::optional<std::string> kept = keepDamagedFile(filePath_, bytes);
    // Defaults go in first so a short file can overlay them: 10 bytes supply two colours, and the
    // other 20 entries stay built-in.
    values_ = Defaults;
    if (bytes)
        readColours(*bytes);
    writeColourFile();
    return kept ? damagedFileNotice(filePath_, *kept) : std::string();
}

void ColourTable::readColours(std::span<const std::uint8_t> bytes)
{
    ArchiveReader archive(bytes);
    for (Colour& value : values_) {
        Colour read = archive.readU32();
        if (archive.failed())
            break;
        value = read;
    }
}

void ColourTable::writeColourFile() const
{
    ArchiveWriter archive;
    for (Colour value : values_)
        archive.writeU32(value);
    replaceFile(filePath_, archive.bytes());
}
