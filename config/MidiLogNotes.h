#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The notes struck in a MIDI log, the text koramund-cli play --midi-log
// writes: one "MS STATUS DATA1 DATA2" line per message (decimal
// milliseconds, the status byte as two hex digits, the data bytes in
// decimal). The first data byte of every Note On whose second is above 0,
// in line order; blank lines are passed over. None for a line of another
// form, with "line N: ..." in `error`.
std::optional<std::vector<int>> readMidiLogNotes(std::string_view text, std::string& error);
