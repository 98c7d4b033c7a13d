/*
 * Builds a complete WAV image in memory, a 44-byte header and then the samples, by putting the
 * fields in file order through a writer that stores by index and does not grow the buffer, which
 * therefore gets its full size first.
 */
#include "sound/synth/WavFile.h"

namespace {

// Writes little-endian fields into a buffer sized in advance.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void put16(std::uint32_t value)
    {
        out_[at_++] = static_cast<std::uint8_t>(value);
        out_[at_++] = static_cast<std::uint8_t>(value >> 8);
    }
    void put32(std::uint32_t value)
    {
        put16(value & 0xFFFF);
        put16(value >> 16);
    }
    void putTag(const char (&tag)[5])
    {
        for (int i = 0; i < 4; ++i)
            out_[at_++] = static_cast<std::uint8_t>(tag[i]);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate,
                                       int channels)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::vector<std::uint8_t> out(44 + std::size_t{dataSize});
    ByteWriter writer(out);
    writer.putTag("RIFF");
    // This size leaves out the RIFF tag and the size field itself, 8 of the 44 header bytes, hence
    // 36 plus the data.
    writer.put32(36 + dataSize);
    writer.putTag("WAVE");
    writer.putTag("fmt ");
    writer.put32(16);
    writer.put16(1); // PCM
    writer.put16(static_cast<std::uint32_t>(channels));
    writer.put32(rate);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
    writer.put32(rate * blockAlign);
    writer.put16(blockAlign);
    writer.put16(16);
    writer.putTag("data");
    writer.put32(dataSize);
    for (std::int16_t sample : samples)
        writer.put16(static_cast<std::uint16_t>(sample));
    return out;
}
