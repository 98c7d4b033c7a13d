#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Whether the bytes begin as a Standard MIDI File does ("MThd").
bool isStandardMidiFile(std::span<const std::uint8_t> bytes);

// The notes struck in a Standard MIDI File of format 0 or 1: the note
// number of every Note On with a velocity above 0, in time order over all
// tracks (tracks in file order at one time). Running status is followed;
// meta events, system exclusive messages, the other channel messages and
// chunks of other kinds are passed over. The file comes from anywhere:
// every length is checked against the bytes there are, and anything that
// is not a whole file of that form gives none, with the fault in `error`.
std::optional<std::vector<int>> readStandardMidiFileNotes(std::span<const std::uint8_t> bytes,
                                                          std::string& error);
