#pragma once

#include <span>
#include <string>

// How the editors' "Tones" list labels the eleven tone buttons. The labels
// only name the buttons: button k always stands for k semitones.
//
// Choices 0..11 are the roots "A" .. "G#": button k then shows the note k
// semitones above that root. The chord editor adds "N" (the interval names
// "b2" .. "7") and "N+" (the names an octave up, "b9" .. "7"); the scale
// editor adds "N" (the numbers "2" .. "12").
std::span<const char* const> chordToneChoices();
std::span<const char* const> scaleToneChoices();

std::string chordToneLabel(int choice, int semitones);
std::string scaleToneLabel(int choice, int semitones);

// The list columns use the "N" labels as their titles.
constexpr int IntervalChoice = 12;
