#pragma once

#include "fretboard/Neck.h"

class QSettings;

// The frets shown and the capo, kept in the program's settings: no data
// file has room for them. A missing or unusable value reads as twelve
// frets without a capo.
class NeckSettings {
public:
    static Neck read(const QSettings& settings);
    static void write(QSettings& settings, const Neck& neck);
};
