#include "sound/ports/MidiLog.h"

#include <algorithm>
#include <cstdio>

std::vector<LoggedMessage> logSince(const std::vector<TimedMessage>& messages,
                                    PlayerClock::TimePoint start)
{
    std::vector<LoggedMessage> log;
    for (const TimedMessage& timed : messages) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timed.time - start).count();
        log.push_back({static_cast<int>(std::max<long long>(ms, 0)), timed.message});
    }
    return log;
}

std::string logLine(const LoggedMessage& logged)
{
    // The bytes of the message word, where an absent data byte is 0 (and
    // System Reset's word carries 0xFF as its first data byte).
    const MidiMessage& m = logged.message;
    char line[48];
    std::snprintf(line, sizeof line, "%d %02X %d %d", logged.ms, m.status, m.data1, m.data2);
    return line;
}
