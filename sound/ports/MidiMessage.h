#pragma once

#include <cstdint>

// One short MIDI message: a status byte and up to two data bytes. Its word
// is status | data1 << 8 | data2 << 16, the form the device layer and the
// logs use.
struct MidiMessage {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;

    static MidiMessage programChange(int channel, int program)
    {
        return {channelStatus(0xC0, channel), static_cast<std::uint8_t>(program & 0x7F), 0};
    }
    static MidiMessage noteOn(int channel, int note, int velocity)
    {
        return {channelStatus(0x90, channel), static_cast<std::uint8_t>(note & 0x7F),
                static_cast<std::uint8_t>(velocity & 0x7F)};
    }
    static MidiMessage noteOff(int channel, int note, int velocity)
    {
        return {channelStatus(0x80, channel), static_cast<std::uint8_t>(note & 0x7F),
                static_cast<std::uint8_t>(velocity & 0x7F)};
    }
    // The word is 0x0000FFFF; on the wire only the status byte goes out.
    static MidiMessage systemReset() { return {0xFF, 0xFF, 0}; }

    std::uint32_t word() const
    {
        return static_cast<std::uint32_t>(status) | static_cast<std::uint32_t>(data1) << 8
            | static_cast<std::uint32_t>(data2) << 16;
    }
    int channel() const { return status & 0x0F; }
    int kind() const { return status >= 0xF0 ? status : status & 0xF0; }

    // Bytes on the wire: Program Change carries one data byte, System Reset
    // none. Sending a third byte after a Program Change would be read by the
    // receiver as a second Program Change under running status.
    int byteCount() const
    {
        if (status == 0xFF)
            return 1;
        return kind() == 0xC0 ? 2 : 3;
    }

    bool operator==(const MidiMessage&) const = default;

private:
    static std::uint8_t channelStatus(int base, int channel)
    {
        return static_cast<std::uint8_t>(base | (channel & 0x0F));
    }
};
