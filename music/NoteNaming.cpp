/*
 * Translates note names between the English ASCII form of the data and the form the player reads
 * or types. Going out, writtenNotes picks the names out of a longer text and hands each to
 * writtenNote, which applies the convention. Coming in, englishNoteName reduces syllables and
 * music symbols to a letter with # b x. Both directions return text they do not recognise
 * unchanged.
 */
#include "music/NoteNaming.h"

#include <array>
#include <cctype>

namespace {

// Each symbol takes several bytes in UTF-8, so they are compared and removed as whole strings,
// never as single characters.
constexpr std::string_view Sharp = "\u266F";
constexpr std::string_view Flat = "\u266D";
constexpr std::string_view DoubleSharp = "\U0001D12A";
constexpr std::string_view DoubleFlat = "\U0001D12B";

// Fixed do, from C.
constexpr std::array<std::string_view, 7> Syllables = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
// In step with Syllables: the same index gives the letter and its syllable, as 4 gives G and Sol.
constexpr std::string_view Letters = "CDEFGAB";

bool isAccidental(char c)
{
    return c == '#' || c == 'b' || c == 'x';
}

// The length of the English name at the start of text, or 0.
std::size_t nameLength(std::string_view text)
{
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return 0;
    std::size_t length = 1;
    while (length < text.size() && isAccidental(text[length]))
        ++length;
    return length;
}

// Sharps minus flats, a double sharp counting two.
int alteration(std::string_view accidentals)
{
    // Mixed signs cancel out, so "#b" gives 0, while "x#" gives 3.
    int steps = 0;
    for (char c : accidentals)
        steps += c == '#' ? 1 : c == 'x' ? 2 : -1;
    return steps;
}

std::string symbolAccidentals(std::string_view accidentals)
{
    std::string text;
    for (std::size_t i = 0; i < accidentals.size(); ++i) {
        // Flats are taken in pairs from the left, so "bbb" becomes a double flat and then a flat.
        // At the last character substr returns just one, which cannot match.
        if (accidentals.substr(i, 2) == "bb") {
            text += DoubleFlat;
            ++i;
        } else {
            text += accidentals[i] == '#' ? Sharp : accidentals[i] == 'x' ? DoubleSharp : Flat;
        }
    }
    return text;
}

// Builds the name from the letter and the net alteration: F with 1 gives Fis, C with 2 gives
// Cisis, E with -1 gives Es and E with -2 gives Eses. The two early returns are the names this
// pattern would get wrong.
std::string german(char letter, int steps)
{
    // B is H, and H flat is B (H double flat, Heses).
    if (letter == 'B' && steps == -1)
        return "B";
    if (letter == 'A' && steps == -2)
        return "Asas";
    std::string text(1, letter == 'B' ? 'H' : letter);
    if (steps > 0) {
        for (int i = 0; i < steps; ++i)
            text += "is";
    } else if (steps < 0) {
        // Es and As, not Ees and Aes.
        const bool vowel = letter == 'E' || letter == 'A';
        for (int i = 0; i < -steps; ++i)
            text += i == 0 && vowel ? "s" : "es";
    }
    return text;
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

} // namespace

std::string writtenNote(std::string_view english, const NoteNaming& naming)
{
    const std::size_t length = nameLength(english);
    // The whole text must be one name. This also guarantees a letter from A to G below, so the
    // search in Letters always succeeds.
    if (length == 0 || length != english.size())
        return std::string(english);
    const char letter = english[0];
    const std::string_view accidentals = english.substr(1);
    switch (naming.convention) {
    // German spells accidentals as endings, so the symbols setting has no effect here.
    case NameConvention::German: return german(letter, alteration(accidentals));
    case NameConvention::Solfege: {
        std::string text(Syllables[Letters.find(letter)]);
        return text + (naming.symbols ? symbolAccidentals(accidentals) : std::string(accidentals));
    }
    default: return letter + (naming.symbols ? symbolAccidentals(accidentals) : std::string(accidentals));
    }
}

std::string writtenNotes(std::string_view text, const NoteNaming& naming)
{
    // The names are already in this form, so the scan can be skipped.
    if (naming.isEnglishAscii())
        return std::string(text);
    std::string written;
    std::size_t i = 0;
    while (i < text.size()) {
        // Looks back at the source text, not at the output, so a translated name cannot affect
        // where the next one starts.
        const bool startsWord = i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]));
        const std::size_t length = startsWord ? nameLength(text.substr(i)) : 0;
        // A letter right after the accidentals means an ordinary word: in "Add" the A is followed
        // by d, so it is copied, and each d then fails the test for a word start. In "Bb-C" both
        // names are bounded by the hyphen and are translated.
        const bool endsWord = length > 0 && (i + length == text.size() ||
                                             !std::isalpha(static_cast<unsigned char>(text[i + length])));
        if (endsWord) {
            written += writtenNote(text.substr(i, length), naming);
            i += length;
        } else {
            written += text[i++];
        }
    }
    return written;
}

std::string englishNoteName(std::string_view typed)
{
    std::string_view text = typed;
    std::string letter;
    // Syllables are tried before letters, or "Fa" would be read as F followed by an unknown a.
    // None of them begins another, so their order does not matter.
    for (std::size_t i = 0; i < Syllables.size(); ++i) {
        if (startsWith(text, Syllables[i])) {
            letter = std::string(1, Letters[i]);
            text.remove_prefix(Syllables[i].size());
            break;
        }
    }
    if (letter.empty()) {
        // Lower-case letters are not accepted as names, so "bb" comes back as typed.
        if (text.empty() || text[0] < 'A' || text[0] > 'G')
            return std::string(typed);
        letter = std::string(1, text[0]);
        text.remove_prefix(1);
    }
    std::string accidentals;
    // Takes one accidental per turn, in ASCII or as a symbol, and the two may be mixed. "Sol#" has
    // become G with "#" left, and gives "G#".
    while (!text.empty()) {
        if (startsWith(text, DoubleSharp)) {
            accidentals += 'x';
            text.remove_prefix(DoubleSharp.size());
        } else if (startsWith(text, DoubleFlat)) {
            accidentals += "bb";
            text.remove_prefix(DoubleFlat.size());
        } else if (startsWith(text, Sharp)) {
            accidentals += '#';
            text.remove_prefix(Sharp.size());
        } else if (startsWith(text, Flat)) {
            accidentals += 'b';
            text.remove_prefix(Flat.size());
        } else if (isAccidental(text[0])) {
            accidentals += text[0];
            text.remove_prefix(1);
        } else {
            // Not a name: the caller reports the text as typed.
            return std::string(typed);
        }
    }
    return letter + accidentals;
}

// The match is exact, including case; any other word gives no value, leaving the choice of a
// default to the caller.
std::optional<NameConvention> conventionNamed(std::string_view name)
{
    if (name == "english")
        return NameConvention::English;
    if (name == "german")
        return NameConvention::German;
    if (name == "solfege")
        return NameConvention::Solfege;
    return std::nullopt;
}
