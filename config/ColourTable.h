#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// A colour as 0x00BBGGRR: red in the low byte.
using Colour = std::uint32_t;

constexpr Colour makeColour(int red, int green, int blue)
{
    return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}
constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }

// The 22 named colours every drawing reads. The note of pitch class p is
// entry p + 2.
class ColourTable {
public:
    static constexpr int Count = 22;
    enum Entry {
        FretboardBackground = 0,
        FretboardText = 1,
        FirstNote = 2,
        ControlBackground = 14,
        ControlNormalText = 15,
        ControlCurrentText = 16,
        ControlDisabledText = 17,
        TipText = 18,
        TipBackground = 19,
        SelectedNote = 20,
        UnselectedNote = 21,
    };
    using Values = std::array<Colour, Count>;

    static const Values Defaults;
    static const std::array<const char*, Count> Names;

    ColourTable() : values_(Defaults) {}

    // colours.dat lives beside the data files.
    static constexpr const char* FileName = "colours.dat";
    void setConfigFolder(const std::string& folder) { filePath_ = folder + FileName; }
    const std::string& filePath() const { return filePath_; }

    // Entry index; 0 outside the table.
    Colour colour(int index) const;
    Colour noteColour(int pitch) const { return colour(FirstNote + ((pitch % 12) + 12) % 12); }

    void setEntry(int index, Colour colour);
    const Values& values() const { return values_; }
    void setValues(const Values& values) { values_ = values; }

    // Once when the main window is made: the file's colours, or the
    // built-in ones when loadAtStartup is off. Answers as readColourFile.
    std::string loadColourTable(bool loadAtStartup);
    // Reads colours.dat into the live table; a missing file gives the
    // defaults and writes them. A file shorter than the table, or one that
    // cannot be read, is damaged: it is kept beside the file (see
    // keepDamagedFile), supplies what it holds, and the table is written
    // whole. Answers the line that tells the user of a damaged file, or
    // empty text.
    std::string readColourFile();
    // Takes the colours a colours.dat image holds, in table order.
    void readColours(std::span<const std::uint8_t> bytes);
    // Writes the live table; failures are silent.
    void writeColourFile() const;

private:
    Values values_;
    std::string filePath_;
};
