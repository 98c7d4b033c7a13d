#pragma once

#include <optional>

// How much of the neck the board shows: the frets from the nut, and the
// fret a capo clamps. Columns 0 .. frets - 1 are frets 1 .. frets and
// column `frets` is the open string, so at twelve frets column 12 is the
// open string as ever. With a capo the open string sounds at the capo's
// fret, its markers sit at the capo, and the frets up to the capo carry
// no notes.
struct Neck {
    static constexpr int DescribedFrets = 12;
    static constexpr int MaxFrets = 24;
    static constexpr int MaxCapo = 11;
    static constexpr int MaxColumns = MaxFrets + 1;

    int frets = DescribedFrets;
    int capo = 0; // 0 without a capo, else 1..MaxCapo

    int openColumn() const { return frets; }
    int columns() const { return frets + 1; }
    // 0 for the open string, fret numbers counting from the nut.
    int fretOfColumn(int column) const { return column == frets ? 0 : column + 1; }
    int columnOfFret(int fret) const { return fret == 0 ? frets : fret - 1; }
    // Semitones above the open string that the column sounds, and the
    // column that sounds them (the open string at the capo).
    int semitones(int column) const { return column == frets ? capo : column + 1; }
    int columnSounding(int semitones) const { return semitones == capo ? frets : semitones - 1; }
    // A column of the board that no capo covers.
    bool carriesNotes(int column) const
    {
        return column >= 0 && (column == frets || (column < frets && column + 1 > capo));
    }

    bool operator==(const Neck&) const = default;
};

// A neck of 12 to 24 frets with no capo or one at fret 1 to 11; none
// otherwise.
std::optional<Neck> makeNeck(int frets, int capo);

// A board of this many frets is drawn longer than the described one, by the
// part of the scale length its extra frets take, so that the frets keep
// their described spacing and the markers still fit the highest ones: the
// width times 1.5 at 24 frets, truncated; unchanged at twelve.
int lengthenedForFrets(int width, int frets);
