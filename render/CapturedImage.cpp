#include "render/CapturedImage.h"

#include "render/JpegFile.h"

#include <cstring>

namespace {

void put32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

CapturedImage::CapturedImage(const QImage& picture)
{
    if (picture.isNull())
        return;
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    width_ = source.width();
    height_ = source.height();
    const std::size_t rowBytes = std::size_t(width_) * 3;
    pixels_.resize(rowBytes * height_);
    for (int y = 0; y < height_; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(source.constScanLine(height_ - 1 - y));
        std::uint8_t* out = pixels_.data() + std::size_t(y) * rowBytes;
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t argb = in[x];
            out[3 * x] = static_cast<std::uint8_t>(argb);
            out[3 * x + 1] = static_cast<std::uint8_t>(argb >> 8);
            out[3 * x + 2] = static_cast<std::uint8_t>(argb >> 16);
        }
    }
    put32(&header_[0], HeaderSize);
    put32(&header_[4], static_cast<std::uint32_t>(width_));
    put32(&header_[8], static_cast<std::uint32_t>(height_));
    put16(&header_[12], 1);  // planes
    put16(&header_[14], 24); // bits per pixel
    put32(&header_[16], 0);  // no compression
}

QImage CapturedImage::toImage() const
{
    if (empty())
        return {};
    QImage bottomUp(pixels_.data(), width_, height_, width_ * 3, QImage::Format_BGR888);
    return bottomUp.mirrored(false, true);
}

PixelBuffer CapturedImage::toLibraryLayout() const
{
    PixelBuffer buffer;
    buffer.bytes = pixels_;
    buffer.width = width_;
    buffer.height = height_;
    JpegFile::flipRows(buffer.bytes.data(), std::size_t(width_) * 3, height_);
    JpegFile::swapRedBlue(buffer.bytes.data(), width_, height_);
    return buffer;
}
