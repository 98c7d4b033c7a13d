#!/usr/bin/env python3
"""Writes the built-in default data files into resources/config/.

The files use the program's data-file container: the counted header text
"V1.00.00", the record count, a reserved word, then the records. Run it
again only when the built-in defaults change; its output is committed.
"""
import os
import struct
import sys

PITCH = {n: i for i, n in enumerate(
    ["A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"])}


def u32(v):
    return struct.pack("<I", v)


def text(s):
    b = s.encode("ascii")
    if len(b) < 255:
        return bytes([len(b)]) + b
    if len(b) < 65534:
        return b"\xff" + struct.pack("<H", len(b)) + b
    return b"\xff\xff\xff" + struct.pack("<I", len(b)) + b


def container(count, reserved, body):
    return text("V1.00.00") + u32(count) + u32(reserved) + body


KEYS = [
    ["A", "Gx", "Bbb"], ["A#", "Bb", "Cbb"], ["B", "Cb", "Ax"],
    ["C", "B#", "Dbb"], ["C#", "Db", "Bx"], ["D", "Cx", "Ebb"],
    ["D#", "Eb", "Fbb"], ["E", "Fb", "Dx"], ["F", "E#", "Gbb"],
    ["F#", "Gb", "Ex"], ["G", "Fx", "Abb"], ["G#", "Ab"],
]

SCALES = [
    ("Major", [2, 2, 1, 2, 2, 2, 1]),
    ("Minor", [2, 1, 2, 2, 1, 2, 2]),
    ("Pentatonic Major", [2, 2, 3, 2, 3]),
    ("Pentatonic Minor", [3, 2, 2, 3, 2]),
    ("Harmonic Major", [2, 2, 1, 2, 1, 3, 1]),
    ("Harmonic Minor", [2, 1, 2, 2, 1, 3, 1]),
    ("Melodic Minor", [2, 1, 2, 2, 2, 2, 1]),
    ("Spanish", [1, 3, 1, 2, 1, 2, 2]),
    ("Whole Tone", [2, 2, 2, 2, 2, 2]),
    ("Augmented", [3, 1, 3, 1, 3, 1]),
    ("Diminished", [2, 1, 2, 1, 2, 1, 2, 1]),
    ("Blues Major", [2, 1, 1, 3, 2, 3]),
    ("Blues Minor", [3, 2, 1, 1, 3, 2]),
    ("Blues Alternate", [2, 1, 1, 1, 1, 1, 2, 1, 2]),
    ("Ionian (Mode)", [2, 2, 1, 2, 2, 2, 1]),
    ("Dorian (Mode)", [2, 1, 2, 2, 2, 1, 2]),
    ("Phrygian (Mode)", [1, 2, 2, 2, 1, 2, 2]),
    ("Lydian (Mode)", [2, 2, 2, 1, 2, 2, 1]),
    ("Mixolydian (Mode)", [2, 2, 1, 2, 2, 1, 2]),
    ("Aeolian (Mode)", [2, 1, 2, 2, 1, 2, 2]),
    ("Locrian (Mode)", [1, 2, 2, 1, 2, 2, 2]),
]

CHORDS = [
    ("Major", "M", [4, 3]), ("Minor", "m", [3, 4]),
    ("Augmented", "Aug", [4, 4]), ("Diminished", "Dim", [3, 3]),
    ("Sus 2nd", "sus2", [2, 5]), ("Sus 4th", "sus4", [5, 2]),
    ("6th", "6", [4, 3, 2]), ("7th", "7", [4, 3, 3]),
    ("Major 7th", "M7", [4, 3, 4]), ("Major 7th b5th", "M7b5", [4, 2, 5]),
    ("Major add 9th", "add9", [2, 2, 3]), ("Major 9th", "M9", [2, 2, 3, 4]),
    ("Major 11th", "M11", [2, 2, 1, 2, 4]), ("Major 13th", "M13", [2, 2, 3, 2, 2]),
    ("Minor 7th", "m7", [3, 4, 3]), ("Minor 7th b5th", "m7b5", [3, 3, 4]),
    # The chords guitarists use, after the sixteen above; the extensions lie
    # above the octave (a 9th is 14 semitones above the root).
    ("Power Chord", "5", [7]), ("Diminished 7th", "dim7", [3, 3, 3]),
    ("Minor 6th", "m6", [3, 4, 2]), ("7th Sus 4th", "7sus4", [5, 2, 3]),
    ("Minor Major 7th", "m(maj7)", [3, 4, 4]), ("9th", "9", [4, 3, 3, 4]),
    ("Minor 9th", "m9", [3, 4, 3, 4]), ("11th", "11", [4, 3, 3, 4, 3]),
    ("Minor 11th", "m11", [3, 4, 3, 4, 3]), ("13th", "13", [4, 3, 3, 4, 7]),
    ("7th b9th", "7b9", [4, 3, 3, 3]), ("7th #9th", "7#9", [4, 3, 3, 5]),
    ("7th b5th", "7b5", [4, 2, 4]), ("7th #5th", "7#5", [4, 4, 2]),
    ("6th add 9th", "6/9", [4, 3, 2, 5]), ("Major add 11th", "add11", [4, 3, 10]),
    ("Minor 7th b9th", "m7b9", [3, 4, 3, 3]), ("Minor add 9th", "madd9", [3, 4, 7]),
    ("9th Sus 4th", "9sus4", [5, 2, 3, 4]), ("7th #11th", "7#11", [4, 3, 3, 8]),
    ("Major 7th #11th", "M7#11", [4, 3, 4, 7]), ("7th b13th", "7b13", [4, 3, 3, 10]),
]

INSTRUMENTS = [
    ("Guitar", 25, 6, 0, [
        ("Standard", "E B G D A E", [64, 59, 55, 50, 45, 40]),
        ("Open A", "E C# A E A E", [64, 61, 57, 52, 45, 40]),
        ("Open B", "B F# D# B F# B", [59, 54, 51, 47, 42, 35]),
        ("Open C", "E C G C G C", [64, 60, 55, 48, 43, 36]),
        ("Open D", "D A F# D A D", [62, 57, 54, 50, 45, 38]),
        ("Open E", "E B G# E B E", [64, 59, 56, 52, 47, 40]),
        ("Open G", "D B G D G D", [62, 59, 55, 50, 43, 38]),
        ("Drop D", "E B G D A D", [64, 59, 55, 50, 45, 38]),
        ("Double Drop D", "D B G D A D", [62, 59, 55, 50, 45, 38]),
    ]),
    ("Bass Guitar", 33, 4, 0, [
        ("Standard", "G D A E", [43, 38, 33, 28]),
        ("Open E", "G# E B E", [44, 40, 35, 28]),
    ]),
    ("Mandolin", 25, 4, 1, [("Standard", "E A D G", [76, 69, 62, 55])]),
    ("Free Play Test", 48, 3, 0, [("C Chords", "G E C", [55, 52, 48])]),
]


def keys_blob():
    body = b"".join(u32(len(names)) + b"".join(text(n) for n in names) + u32(p)
                    for p, names in enumerate(KEYS))
    return container(len(KEYS), 0, body)


def scales_blob():
    body = b"".join(u32(len(st)) + b"".join(u32(s) for s in st) + text(name)
                    for name, st in SCALES)
    return container(len(SCALES), 1, body)


def chords_blob():
    body = b"".join(u32(len(st)) + b"".join(u32(s) for s in st) + text(name) + text(sym)
                    for name, sym, st in CHORDS)
    return container(len(CHORDS), 1, body)


def instruments_blob():
    body = b""
    for name, program, strings, pairs, tunings in INSTRUMENTS:
        body += text(name) + u32(program) + u32(strings) + u32(len(tunings)) + u32(pairs)
        for tname, pitches, notes in tunings:
            body += text(tname)
            for pc, note in zip(pitches.split(), notes):
                body += u32(PITCH[pc]) + u32(note)
    return container(len(INSTRUMENTS), 1, body)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "resources", "config")
    for name, blob in [("keys.dat", keys_blob()), ("scales.dat", scales_blob()),
                       ("chords.dat", chords_blob()), ("instruments.dat", instruments_blob())]:
        with open(os.path.join(out, name), "wb") as f:
            f.write(blob)


if __name__ == "__main__":
    main()
