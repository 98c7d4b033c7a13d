/*
 * Holds a painted picture and hands it out in the forms that saving and copying need. The
 * constructor keeps the picture in 32-bit form and fills the bitmap header. The other forms are
 * derived from it on request, and only the bottom-up rows of pixels() are kept afterwards.
 */
#include "render/CapturedImage.h"

#include <cstring>

namespace {

void put32(std::uint8_t* at, std::uint32_t value)
{
    // Lowest byte first: 300 (0x12C) is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// Rows of exactly 3 x width bytes, top row first, from a 24-bit image whose
// rows may end in filler.
std::vector<std::uint8_t> packedRows(const QImage& image)
{
    const std::size_t rowBytes = std::size_t(image.width()) * 3;
    std::vector<std::uint8_t> bytes(rowBytes * image.height());
    // QImage pads rows to four bytes: at width 5 a row holds 15 bytes of pixels but takes 16, so
    // each is copied on its own.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bytes.data() + std::size_t(y) * rowBytes, image.constScanLine(y), rowBytes);
    return bytes;
}

} // namespace

CapturedImage::CapturedImage(const QImage& picture)
{
    if (picture.isNull())
        return;
    // Either 32-bit form: the alpha byte is not part of the bitmap.
    picture_ = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    put32(&header_[0], HeaderSize);
    put32(&header_[4], static_cast<std::uint32_t>(width()));
    // A positive height marks the bitmap's rows as running bottom to top, as pixels() writes them.
    put32(&header_[8], static_cast<std::uint32_t>(height()));
    put16(&header_[12], 1);  // planes
    put16(&header_[14], 24); // bits per pixel
    put32(&header_[16], 0);  // no compression
}

const std::vector<std::uint8_t>& CapturedImage::pixels() const
{
    if (!pixels_.empty() || empty())
        return pixels_;
    const int w = width(), h = height();
    const std::size_t rowBytes = std::size_t(w) * 3;
    pixels_.resize(rowBytes * h);
    for (int y = 0; y < h; ++y) {
        // Turns the rows over: with h = 100, output row 0 reads picture row 99.
        const auto* in = reinterpret_cast<const std::uint32_t*>(picture_.constScanLine(h - 1 - y));
        std::uint8_t* out = pixels_.data() + std::size_t(y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t argb = in[x];
            // Blue is the lowest byte of the 32-bit value, then green, then red; the top byte is
            // dropped.
            out[3 * x] = static_cast<std::uint8_t>(argb);
            out[3 * x + 1] = static_cast<std::uint8_t>(argb >> 8);
            out[3 * x + 2] = static_cast<std::uint8_t>(argb >> 16);
        }
    }
    return pixels_;
}

QImage CapturedImage::toImage() const
{
    if (empty())
        return {};
    return picture_.convertToFormat(QImage::Format_BGR888);
}

PixelBuffer CapturedImage::toLibraryLayout() const
{
    PixelBuffer buffer;
    if (empty())
        return buffer;
    buffer.bytes = packedRows(picture_.convertToFormat(QImage::Format_RGB888));
    buffer.width = width();
    buffer.height = height();
    return buffer;
}
