/*
 * Reads note names from text by matching its front against a table, filling pitches from the
 * highest string index down to 0. It succeeds only at the moment string 0 gets its pitch; an
 * unknown name or text that runs out first gives no value.
 */
#include "music/StringNames.h"

#include <cctype>

// matchName compares names of equal length only, so two-letter names win because the parser tries
// two characters first.
const std::array<StringNoteName, 21> StringNoteNames = {{
    {"A#", 1}, {"Ab", 11}, {"A", 0},  {"B#", 3}, {"Bb", 1}, {"B", 2},  {"C#", 4},
    {"Cb", 2}, {"C", 3},   {"D#", 6}, {"Db", 4}, {"D", 5},  {"E#", 8}, {"Eb", 6},
    {"E", 7},  {"F#", 9},  {"Fb", 7}, {"F", 8},  {"G#", 11}, {"Gb", 9}, {"G", 10},
}};

namespace {

bool isSeparator(char c)
{
    return c == ',' || c == '.' || c == ' ' || c == '-';
}

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c));
}

std::optional<PitchClass> matchName(std::string_view candidate)
{
    for (const StringNoteName& entry : StringNoteNames) {
        std::string_view name = entry.name;
        if (name.size() != candidate.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size(); ++i)
            same = same && std::toupper(static_cast<unsigned char>(name[i])) ==
                               std::toupper(static_cast<unsigned char>(candidate[i]));
        if (same)
            return entry.pitch;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::array<PitchClass, 12>> parseStringNames(std::string_view text, int stringCount)
{
    // Blanks of every kind go here, while between names only the four separators are skipped; a
    // leading comma is an unknown name.
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || stringCount < 1 || stringCount > 12)
        return std::nullopt;

    std::array<PitchClass, 12> pitches;
    pitches.fill(-1);
    int string = stringCount - 1;
    while (!text.empty()) {
        std::size_t length = 2;
        std::optional<PitchClass> pitch;
        // "EAD" has no name "EA", so E is taken alone, but "BBE" reads as Bb and then E because
        // case is ignored.
        if (text.size() >= 2)
            pitch = matchName(text.substr(0, 2));
        if (!pitch) {
            length = 1;
            pitch = matchName(text.substr(0, 1));
        }
        if (!pitch)
            return std::nullopt;
        pitches[string] = *pitch;
        if (string-- == 0)
            return pitches;
        text.remove_prefix(length);
        while (!text.empty() && isSeparator(text.front()))
            text.remove_prefix(1);
    }
    return std::nullopt;
}
