#pragma once

#include <vector>

// Notes to start together, each on the voice of its string, in play order.
struct StagedNotes {
    std::vector<int> notes;
    std::vector<int> strings;

    void add(int note, int string)
    {
        notes.push_back(note);
        strings.push_back(string);
    }
    int count() const { return static_cast<int>(notes.size()); }
    bool operator==(const StagedNotes&) const = default;
};
