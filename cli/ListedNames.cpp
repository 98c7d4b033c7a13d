/*
 * Writes the listing text of a record and finds a record from the text a user typed. The find
 * functions share findListed, to which each passes its own ways of matching in order of
 * preference. Comparisons are exact, including upper and lower case. The pointers they answer
 * refer to records inside the caller's set and are null when nothing matches.
 */
#include "cli/ListedNames.h"

#include "music/NoteNaming.h"

#include <algorithm>
#include <list>

namespace {

std::string_view trimmed(std::string_view text)
{
    // For "  Major " the first kept character is at 2 and the last at 6, which gives a length of
    // 5. A text of blanks alone has no such character and gives an empty view.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <typename Record, typename Match>
const Record* firstMatch(const std::list<Record>& records, std::string_view wanted, const Match& match)
{
    auto found = std::find_if(records.begin(), records.end(),
                              [&](const Record& record) { return match(record, wanted); });
    // The list's own element is pointed to, not a copy, so the answer holds only as long as that
    // record stays in the list.
    return found != records.end() ? &*found : nullptr;
}

// The first record that a match accepts, the matches tried in order; the
// text as given first, then without its blanks.
template <typename Record, typename... Matches>
const Record* findListed(const std::list<Record>& records, std::string_view text, const Matches&... matches)
{
    // The untouched text goes through all the matches before the trimmed one, so a record whose
    // name really has outer blanks can still be found.
    for (std::string_view wanted : {text, trimmed(text)}) {
        // The fold runs each match over the whole list before the next, and skips the rest once
        // one has hit. A record found by name therefore wins over an earlier record that only its
        // listing text would match.
        const Record* found = nullptr;
        ((found = found ? found : firstMatch(records, wanted, matches)), ...);
        if (found)
            return found;
    }
    return nullptr;
}

template <typename Record>
bool nameIs(const Record& record, std::string_view wanted)
{
    return record.name == wanted;
}

} // namespace

std::string instrumentListing(const InstrumentDef& instrument)
{
    return instrument.name + " (" + std::to_string(instrument.stringCount) + " String)";
}

std::string tuningListing(const InstrumentDef& instrument, const TuningDef& tuning)
{
    return tuning.name + " (" + InstrumentDef::stringNamesText(tuning, instrument.stringCount) + ")";
}

std::string chordListing(const ChordDef& chord)
{
    return chord.name + " (" + chord.symbol + ")";
}

const InstrumentDef* findInstrument(const InstrumentSet& instruments, std::string_view text)
{
    return findListed(instruments.records(), text, nameIs<InstrumentDef>,
                      [](const InstrumentDef& i, std::string_view wanted) { return instrumentListing(i) == wanted; });
}

const TuningDef* findTuning(const InstrumentDef& instrument, std::string_view text)
{
    return findListed(instrument.tunings, text, nameIs<TuningDef>,
                      [&](const TuningDef& t, std::string_view wanted) { return tuningListing(instrument, t) == wanted; });
}

const KeyDef* findKey(const KeySet& keys, std::string_view text)
{
    // Shared by both attempts below: any single spelling of the key, then the whole display name.
    auto find = [&keys](std::string_view name) {
        return findListed(
            keys.records(), name,
            [](const KeyDef& key, std::string_view wanted) {
                return std::find(key.names.begin(), key.names.end(), wanted) != key.names.end();
            },
            [](const KeyDef& key, std::string_view wanted) { return key.displayName == wanted; });
    };
    // The text is tried as typed first, so a name the key set already holds is never converted.
    if (const KeyDef* key = find(text))
        return key;
    // A name typed with the music symbols or as a solfege syllable.
    return find(englishNoteName(text));
}

const ScaleDef* findScale(const ScaleSet& scales, std::string_view text)
{
    return findListed(scales.records(), text, nameIs<ScaleDef>);
}

const ChordDef* findChord(const ChordSet& chords, std::string_view text)
{
    // The symbol comes last, so a text that is one chord's name and another's symbol means the
    // chord with that name.
    return findListed(chords.records(), text, nameIs<ChordDef>,
                      [](const ChordDef& c, std::string_view wanted) { return chordListing(c) == wanted; },
                      [](const ChordDef& c, std::string_view wanted) { return c.symbol == wanted; });
}
