/*
 * Finds the ways to play a chord on a neck by trying every window of frets. chordPitchMask turns
 * the chord into a 12-bit set of pitch classes, and VoicingWalk recurses over the strings, muting
 * each or sounding a chord tone on it. Branches that cannot reach all required tones are cut
 * early, and finish applies the finger and bass rules to complete shapes. The results are then
 * sorted into a fixed order.
 */
#include "fingering/ChordVoicings.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

// Walks the strings low to high for the voicings whose lowest fretted fret
// is the window's first (or, for the window at 0, that fret none).
class VoicingWalk {
public:
    VoicingWalk(const NeckStrings& neck, unsigned tones, unsigned required, const VoicingRules& rules,
                std::vector<Voicing>& found)
        : neck_(neck), tones_(tones), required_(required), rules_(rules), found_(found),
          frets_(neck.strings.size(), Voicing::MutedString)
    {
    }

    void run(int first, int last)
    {
        first_ = first;
        last_ = last;
        walk(0, 0, 0, 0, false, false);
    }

private:
    // covered: tones sounded so far; above: notes fretted above the window's
    // first fret; atFirst: notes on it; started/ended: the struck run of
    // strings, for the adjacent-strings rule.
    void walk(std::size_t i, unsigned covered, int above, int atFirst, bool started, bool ended)
    {
        const std::size_t left = neck_.strings.size() - i;
        // A string adds at most one tone, so more missing tones than strings left is hopeless. At
        // the last string this also ensures that finish sees only shapes with every required tone.
        if (std::popcount(required_ & ~covered) > int(left))
            return;
        if (left == 0) {
            finish(atFirst);
            return;
        }
        const NeckStrings::String& string = neck_.strings[i];
        frets_[i] = Voicing::MutedString;
        // Muting after a struck string ends the run; muting before the first one does not.
        walk(i + 1, covered, above, atFirst, started, started || ended);
        if (string.openPitch < 0 || (rules_.adjacentStrings && ended))
            return;
        if (soundsTone(string, 0)) {
            frets_[i] = 0;
            walk(i + 1, covered | bit(string, 0), above, atFirst, true, false);
        }
        if (first_ == 0)
            return;
        if (soundsTone(string, first_)) {
            frets_[i] = first_;
            walk(i + 1, covered | bit(string, first_), above, atFirst + 1, true, false);
        }
        // One finger is kept for the window's first fret, which finish requires to be used.
        if (above + 1 >= VoicingRules::MaxFingers)
            return;
        for (int fret = first_ + 1; fret <= last_; ++fret) {
            if (soundsTone(string, fret)) {
                frets_[i] = fret;
                walk(i + 1, covered | bit(string, fret), above + 1, atFirst, true, false);
            }
        }
        frets_[i] = Voicing::MutedString;
    }

    bool soundsTone(const NeckStrings::String& string, int fret) const { return tones_ & bit(string, fret); }
    unsigned bit(const NeckStrings::String& string, int fret) const { return 1u << neck_.pitchAt(string, fret); }

    void finish(int atFirst)
    {
        // Demanding a note on the first fret gives each fretted shape one window: frets 3 and 5
        // are found from 3, not again from 2.
        if (first_ > 0 && (atFirst == 0 || fingers(atFirst) > VoicingRules::MaxFingers))
            return;
        if (rules_.bass && lowestPitch() != *rules_.bass)
            return;
        found_.push_back({frets_});
    }

    // A barre takes the notes on the first fret when no open string lies
    // between the outer two of them.
    int fingers(int atFirst) const
    {
        int fretted = 0, firstBarre = -1, lastBarre = -1;
        for (std::size_t i = 0; i < frets_.size(); ++i) {
            if (frets_[i] > 0)
                ++fretted;
            if (frets_[i] == first_) {
                if (firstBarre < 0)
                    firstBarre = int(i);
                lastBarre = int(i);
            }
        }
        if (atFirst < 2)
            return fretted;
        for (int i = firstBarre + 1; i < lastBarre; ++i) {
            if (frets_[i] == 0)
                return fretted;
        }
        // The barre counts as one finger: frets 1 3 3 2 1 1 have 6 fretted notes, 3 of them on
        // fret 1, giving 6 - 3 + 1 = 4.
        return fretted - atFirst + 1;
    }

    // The pitch class of the lowest sounding note; -1 when none sounds.
    PitchClass lowestPitch() const
    {
        int lowestNote = 0;
        PitchClass pitch = -1;
        for (std::size_t i = 0; i < frets_.size(); ++i) {
            if (frets_[i] == Voicing::MutedString)
                continue;
            const NeckStrings::String& string = neck_.strings[i];
            const int note = string.openNote + frets_[i];
            // Compares actual notes rather than string order, so a tuning whose first string is
            // not the lowest still gives the right bass.
            if (pitch < 0 || note < lowestNote) {
                lowestNote = note;
                pitch = neck_.pitchAt(string, frets_[i]);
            }
        }
        return pitch;
    }

    const NeckStrings& neck_;
    unsigned tones_, required_;
    const VoicingRules& rules_;
    std::vector<Voicing>& found_;
    std::vector<int> frets_;
    int first_ = 0, last_ = 0;
};

} // namespace

unsigned chordPitchMask(PitchClass root, const ChordDef& chord)
{
    // The double remainder folds negative values too: -1 becomes 11.
    unsigned mask = 1u << ((root % 12 + 12) % 12);
    long long distance = root;
    for (int i = 0; i < chord.stepCount && i < int(chord.steps.size()); ++i) {
        // Steps add up from note to note: root 9 with steps 4 and 3 reaches 13 and 16, setting
        // bits 9, 1 and 4.
        distance += chord.steps[i];
        mask |= 1u << ((distance % 12 + 12) % 12);
    }
    return mask;
}

std::vector<Voicing> chordVoicings(const NeckStrings& neck, PitchClass root, const ChordDef& chord,
                                   const VoicingRules& rules)
{
    const unsigned tones = chordPitchMask(root, chord);
    unsigned required = tones;
    const unsigned fifth = 1u << ((root + 7) % 12);
    // The fifth becomes optional, not forbidden: it stays in tones, so shapes with it are still
    // found.
    if (rules.withoutFifth && (tones & fifth) && std::popcount(tones) > 1)
        required &= ~fifth;

    std::vector<Voicing> found;
    VoicingWalk walk(neck, tones, required, rules, found);
    const int span = std::clamp(rules.span, VoicingRules::MinSpan, VoicingRules::MaxSpan);
    // Window 0 yields the shapes made of open and muted strings alone.
    walk.run(0, 0);
    // With a span of 4, the window at 5 covers frets 5 to 8; near the end of the neck it is cut
    // short.
    for (int first = 1; first <= neck.frets; ++first)
        walk.run(first, std::min(neck.frets, first + span - 1));

    auto key = [](const Voicing& v) { return std::make_tuple(v.position(), v.highestFret()); };
    std::stable_sort(found.begin(), found.end(), [&](const Voicing& a, const Voicing& b) {
        const auto ka = key(a), kb = key(b);
        // The frets themselves break ties, so the order does not depend on how the walk found the
        // shapes.
        return ka != kb ? ka < kb : a.frets < b.frets;
    });
    return found;
}
