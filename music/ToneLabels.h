#pragma once

#include <span>
#include <string>

// How the editors' "Tones" list labels the eleven tone buttons. Button k
// stands for k semitones whatever its label, and under "N+" for 12 + k.
//
// Choices 0..11 are the roots "A" .. "G#": button k then shows the note k
// semitones above that root. The chord editor adds "N" (the interval names
// "b2" .. "7") and "N+" (the extensions an octave up, "b9" .. "7", whose
// buttons stand for 12 + k semitones: see CustomChord); the scale
// editor adds "N" (the numbers "2" .. "12").
std::span<const char* const> chordToneChoices();
std::span<const char* const> scaleToneChoices();

std::string chordToneLabel(int choice, int semitones);
std::string scaleToneLabel(int choice, int semitones);

// The list columns use the "N" labels as their titles.
constexpr int IntervalChoice = 12;
constexpr int ExtensionChoice = 13;
