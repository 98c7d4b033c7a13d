#pragma once

#include "music/KeyDef.h"
#include "music/RecordList.h"

// The twelve keys of keys.dat in pitch order from A, walked as a ring: the
// key after pitch p is the key of pitch (p + 1) mod 12.
class KeySet : public RecordList<KeyDef> {
public:
    const KeyDef& nextKey(const KeyDef& key) const;
    const KeyDef& prevKey(const KeyDef& key) const;
    KeyDef& advanceKey(const KeyDef& key, int semitones);
    const KeyDef& advanceKey(const KeyDef& key, int semitones) const;
    KeyDef* findKey(PitchClass pitch);
    const KeyDef* findKey(PitchClass pitch) const;
    std::string keyName(PitchClass pitch) const;
};
