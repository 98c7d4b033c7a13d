#pragma once

#include "config/PreferenceRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One of the five numeric preferences: the name the Preferences page shows,
// the range it allows, the field it edits, the default it offers and a
// one-line description.
struct PreferenceParameter {
    const char* name;
    int minimum;
    int maximum;
    std::int32_t PreferenceRecord::*field;
    int defaultValue;
    const char* description;

    // The value limited to [minimum, maximum].
    int clamp(long long value) const;
    // What the parameter editor stores for a typed text: the number at its
    // start (0 when there is none), limited to the range.
    int valueOfText(std::string_view text) const;
    // The editor's caption and its three-line prompt.
    std::string caption() const;
    std::string prompt() const;
};

extern const std::array<PreferenceParameter, 5> PreferenceParameters;

// What the Preferences page's "&Default" sets: every field its built-in
// default (no MIDI device), then each parameter the table's default, so the
// velocity becomes 70, not the record's 127.
PreferenceRecord preferencePageDefaults();
