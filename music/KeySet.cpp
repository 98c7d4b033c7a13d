/*
 * Steps around the list of keys as a ring and looks keys up by pitch class. The walking methods
 * begin at the given key's own place in records_, so the key must belong to this set. The const
 * and non-const versions share one search or walk through a const_cast.
 */
#include "music/KeySet.h"

const KeyDef& KeySet::nextKey(const KeyDef& key) const
{
    auto it = at(key);
    ++it;
    return it == records_.end() ? records_.front() : *it;
}

const KeyDef& KeySet::prevKey(const KeyDef& key) const
{
    auto it = at(key);
    return it == records_.begin() ? records_.back() : *std::prev(it);
}

const KeyDef& KeySet::advanceKey(const KeyDef& key, int semitones) const
{
    return const_cast<KeySet*>(this)->advanceKey(key, semitones);
}

KeyDef& KeySet::advanceKey(const KeyDef& key, int semitones)
{
    auto it = at(key);
    // A full turn of the ring changes nothing, so a huge step from a damaged
    // scale costs no more than one turn.
    semitones %= static_cast<int>(records_.size());
    // With twelve keys, 14 semitones leave 2 steps; from the last key they wrap to the first and
    // end on the second.
    for (int i = 0; i < semitones; ++i) {
        ++it;
        if (it == records_.end())
            it = records_.begin();
    }
    return *it;
}

KeyDef* KeySet::findKey(PitchClass pitch)
{
    for (KeyDef& key : records_) {
        if (key.pitch == pitch)
            return &key;
    }
    return nullptr;
}

const KeyDef* KeySet::findKey(PitchClass pitch) const
{
    return const_cast<KeySet*>(this)->findKey(pitch);
}

std::string KeySet::keyName(PitchClass pitch) const
{
    const KeyDef* key = findKey(pitch);
    // A pitch without a key gives an empty name.
    return key ? key->firstName() : std::string();
}
