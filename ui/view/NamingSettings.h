#pragma once

#include "music/NoteNaming.h"

class QSettings;

// How note names are written, kept in the program's settings: the data
// files keep the English names. A missing or unknown value reads as
// English letters with # and b.
class NamingSettings {
public:
    static NoteNaming read(const QSettings& settings);
    static void write(QSettings& settings, const NoteNaming& naming);
};
