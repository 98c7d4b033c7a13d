#include "music/Spelling.h"

#include <optional>

namespace {

constexpr int LetterCount = 7;
constexpr int MaxDegrees = 13; // a chord's twelve steps and its root

// Letters above the root's letter by semitones above the root, as a
// musician writes the intervals of a scale: 1 b2 2 b3 3 4 b5 5 b6 6 b7 7.
constexpr std::array<int, 12> ScaleIntervalLetters = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
// The same by a chord's degree labels, which read 8 semitones as #5.
constexpr std::array<int, 12> ChordIntervalLetters = {0, 1, 1, 2, 2, 3, 4, 4, 4, 5, 6, 6};

std::string written(const std::string& name)
{
    return name.substr(0, 3);
}

std::optional<int> letterOf(const std::string& name)
{
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    return name[0] - 'A';
}

// Of the name as written (three characters at most); a double sharp or flat
// counts two.
int accidentalsOf(const std::string& name)
{
    int count = 0;
    for (std::size_t i = 1; i < name.size() && i < 3; ++i)
        count += name[i] == 'x' ? 2 : 1;
    return count;
}

const std::string* nameWithLetter(const KeyDef& key, int letter)
{
    for (const std::string& name : key.names) {
        if (letterOf(name) == letter)
            return &name;
    }
    return nullptr;
}

struct Degrees {
    std::array<const KeyDef*, MaxDegrees> keys{};
    std::array<int, MaxDegrees> distances{}; // semitones above the root, 0 to 11
    int count = 0;
};

Degrees walk(const KeySet& keys, const KeyDef& root, const int* steps, int count)
{
    Degrees degrees;
    degrees.count = std::min(std::max(count, 0), MaxDegrees);
    const KeyDef* key = &root;
    for (int i = 0; i < degrees.count; ++i) {
        degrees.keys[i] = key;
        degrees.distances[i] = ((key->pitch - root.pitch) % 12 + 12) % 12;
        if (i + 1 < degrees.count)
            key = &keys.advanceKey(*key, steps[i] > 0 ? steps[i] : 0);
    }
    return degrees;
}

// How many letters above the root's letter each degree is written.
using LetterSteps = std::array<int, MaxDegrees>;

LetterSteps oneLetterPerDegree()
{
    LetterSteps letters{};
    for (int i = 0; i < MaxDegrees; ++i)
        letters[i] = i % LetterCount;
    return letters;
}

LetterSteps byInterval(const Degrees& degrees, const std::array<int, 12>& intervalLetters)
{
    LetterSteps letters{};
    for (int i = 0; i < degrees.count; ++i)
        letters[i] = intervalLetters[degrees.distances[i]];
    return letters;
}

// What writing the root with one letter costs, compared in this order:
// degrees whose key has no name with the letter they need, double sharps and
// flats (never one where another root name avoids them: G# harmonic minor
// needs Fx, Ab harmonic minor none), then accidentals. Lower is better.
struct Cost {
    int unwritten = 0;
    int doubles = 0;
    int accidentals = 0;
    auto operator<=>(const Cost&) const = default;
};

Cost costFrom(const Degrees& degrees, const LetterSteps& letters, int rootLetter)
{
    Cost cost;
    for (int i = 0; i < degrees.count; ++i) {
        const std::string* name = nameWithLetter(*degrees.keys[i], (rootLetter + letters[i]) % LetterCount);
        if (!name) {
            ++cost.unwritten;
            continue;
        }
        const int accidentals = accidentalsOf(*name);
        cost.doubles += accidentals > 1 ? 1 : 0;
        cost.accidentals += accidentals;
    }
    return cost;
}

struct RootChoice {
    int letter = 0;
    Cost cost;
};

// The root's name with the lowest cost; the earlier name wins a tie.
std::optional<RootChoice> bestRoot(const Degrees& degrees, const LetterSteps& letters)
{
    std::optional<RootChoice> best;
    for (const std::string& name : degrees.keys[0]->names) {
        std::optional<int> letter = letterOf(name);
        if (!letter)
            continue;
        Cost cost = costFrom(degrees, letters, *letter);
        if (!best || cost < best->cost)
            best = RootChoice{*letter, cost};
    }
    return best;
}

ScaleSpelling spellDegrees(const Degrees& degrees, bool autoNaming, const std::array<int, 12>& intervalLetters,
                           bool lettersPerDegree)
{
    ScaleSpelling result;
    LetterSteps letters{};
    std::optional<RootChoice> root;
    if (autoNaming && degrees.count > 0) {
        if (lettersPerDegree) {
            letters = oneLetterPerDegree();
            root = bestRoot(degrees, letters);
        }
        if (!root || root->cost.unwritten > 0) {
            letters = byInterval(degrees, intervalLetters);
            root = bestRoot(degrees, letters);
        }
    }
    for (int i = 0; i < degrees.count; ++i) {
        const KeyDef& key = *degrees.keys[i];
        const std::string* name = root ? nameWithLetter(key, (root->letter + letters[i]) % LetterCount) : nullptr;
        result.names.push_back(written(name ? *name : key.firstName()));
        result.pitches.push_back(key.pitch);
    }
    return result;
}

} // namespace

ScaleSpelling spellScale(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                         bool autoNaming)
{
    return spellDegrees(walk(keys, root, steps, stepCount), autoNaming, ScaleIntervalLetters,
                        stepCount == LetterCount);
}

ScaleSpelling spellChord(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                         bool autoNaming)
{
    return spellDegrees(walk(keys, root, steps, stepCount + 1), autoNaming, ChordIntervalLetters, false);
}

namespace {

std::string rootOf(const ScaleSpelling& spelling, const KeyDef& root)
{
    return spelling.names.empty() ? written(root.firstName()) : spelling.names.front();
}

} // namespace

std::string spelledScaleRoot(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                             bool autoNaming)
{
    return rootOf(spellScale(keys, root, steps, stepCount, autoNaming), root);
}

std::string spelledChordRoot(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                             bool autoNaming)
{
    return rootOf(spellChord(keys, root, steps, stepCount, autoNaming), root);
}

PitchNames namesByPitch(const ScaleSpelling& spelling, PitchNames fallback)
{
    // Where two degrees share a pitch class the first one names it.
    for (std::size_t i = spelling.names.size(); i-- > 0;) {
        PitchClass pitch = spelling.pitches[i];
        if (pitch >= 0 && pitch < 12)
            fallback[pitch] = spelling.names[i];
    }
    return fallback;
}
