#pragma once

#include "music/ChordSet.h"
#include "music/InstrumentSet.h"
#include "music/KeySet.h"
#include "music/ScaleSet.h"

#include <string>
#include <string_view>

// The texts the listing commands print for a record. The name options
// accept each of them as well as the bare name, so that one command's
// output can be fed to another.
std::string instrumentListing(const InstrumentDef& instrument); // "Guitar (6 String)"
std::string tuningListing(const InstrumentDef& instrument, const TuningDef& tuning); // "Standard (E-A-D-G-B-E)"
std::string chordListing(const ChordDef& chord);                // "Major (M)"

// The record a name option means: by its name, else by its listing text,
// else (a chord) by its symbol; a text with blanks around it as well as
// without. Keys are found by any written name or by "A / Gx / Bbb", and
// by a name written with the music symbols or as a solfege syllable.
const InstrumentDef* findInstrument(const InstrumentSet& instruments, std::string_view text);
const TuningDef* findTuning(const InstrumentDef& instrument, std::string_view text);
const KeyDef* findKey(const KeySet& keys, std::string_view text);
const ScaleDef* findScale(const ScaleSet& scales, std::string_view text);
const ChordDef* findChord(const ChordSet& chords, std::string_view text);
