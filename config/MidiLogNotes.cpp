/*
 * Scans the log line by line, splitting each into words that are consumed from the front of a
 * view, so no text is copied. Each line must parse completely before its status decides whether a
 * note is kept; the first bad line discards the whole result.
 */
#include "config/MidiLogNotes.h"

#include <charconv>
#include <limits>

namespace {

// Takes the next word off the front of the line; empty at its end.
std::string_view nextWord(std::string_view& line)
{
    std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    // The last word has no blank after it, so npos is cut down to the line's length.
    std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    std::string_view word = line.substr(start, end - start);
    line.remove_prefix(end);
    return word;
}

bool readNumber(std::string_view word, int base, int max, int& value)
{
    const char* end = word.data() + word.size();
    auto [stop, fault] = std::from_chars(word.data(), end, value, base);
    // Requiring stop to reach the end rejects partial numbers: "60x" parses as 60 but stops before
    // the x.
    return !word.empty() && fault == std::errc{} && stop == end && value >= 0 && value <= max;
}

// One line's message; false when the line is not of the log's form.
bool readLine(std::string_view line, int& status, int& data1, int& data2)
{
    int ms = 0;
    // The && chain fixes the order in which words are taken; the final call makes a fifth word an
    // error.
    return readNumber(nextWord(line), 10, std::numeric_limits<int>::max(), ms)
        && readNumber(nextWord(line), 16, 0xFF, status) && readNumber(nextWord(line), 10, 0xFF, data1)
        && readNumber(nextWord(line), 10, 0xFF, data2) && nextWord(line).empty();
}

} // namespace

std::optional<std::vector<int>> readMidiLogNotes(std::string_view text, std::string& error)
{
    std::vector<int> notes;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // The probe is a copy, so testing for a blank line takes nothing from the line parsed
        // below.
        if (std::string_view probe = line; nextWord(probe).empty())
            continue;
        int status = 0, data1 = 0, data2 = 0;
        if (!readLine(line, status, data1, data2) || ((status & 0xF0) == 0x90 && (data1 > 127 || data2 > 127))) {
            error = "line " + std::to_string(lineNumber) + ": not a \"MS STATUS DATA1 DATA2\" MIDI log line";
            return std::nullopt;
        }
        if ((status & 0xF0) == 0x90 && data2 > 0)
            notes.push_back(data1);
    }
    return notes;
}
