#pragma once

#include "sound/ports/RecordingPort.h"

#include <string>
#include <vector>

// A sent message with its time in whole milliseconds since a request.
struct LoggedMessage {
    int ms = 0;
    MidiMessage message;
};

std::vector<LoggedMessage> logSince(const std::vector<TimedMessage>& messages,
                                    PlayerClock::TimePoint start);

// "<ms> <status as 2 hex digits> <data1> <data2>", e.g. "500 94 45 127";
// the data bytes of the message word in decimal, 0 where a message has none.
std::string logLine(const LoggedMessage& logged);
