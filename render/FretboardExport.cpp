/*
 * Saves the fretboard to a chosen path as JPEG, PNG or SVG. The two pixel formats start from the
 * captured picture, copied as packed red-green-blue rows, while the SVG is drawn anew from the
 * document. PNG and SVG are built whole in memory before the file is touched, so a failure to
 * encode leaves it alone.
 */
#include "render/FretboardExport.h"

#include "config/FileIo.h"

#include <QBuffer>
#include <QImage>

namespace {

bool writeOrTell(const std::string& path, const QByteArray& bytes, Prompt& prompt)
{
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    // A nonzero result is the system's error code, turned into text for the message.
    if (int error = writeChosenFile(path, data)) {
        prompt.message("Koramund", "Can't save " + path + ":\n" + systemErrorText(error), Prompt::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace

bool saveFretboard(const CapturedImage& captured, const std::string& path, const SaveOptions& options,
                   JpegFile& jpeg)
{
    if (captured.empty())
        return false;
    PixelBuffer copy = captured.toLibraryLayout();
    // Greying changes the bytes in place, which is why it works on a copy.
    if (options.greyscale)
        JpegFile::makeGreyscale(copy.bytes.data(), copy.width, copy.height);
    jpeg.writeJpegFile(path, copy.bytes.data(), copy.width, copy.height, jpegQuality(options));
    return true;
}

bool saveFretboardPng(const CapturedImage& captured, const std::string& path, bool greyscale, Prompt& prompt)
{
    if (captured.empty())
        return false;
    PixelBuffer copy = captured.toLibraryLayout();
    if (greyscale)
        JpegFile::makeGreyscale(copy.bytes.data(), copy.width, copy.height);
    // The image only borrows the bytes, so copy must outlive it. The row length is given because
    // QImage would otherwise expect rows padded to four bytes.
    const QImage image(copy.bytes.data(), copy.width, copy.height, copy.width * 3, QImage::Format_RGB888);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    return writeOrTell(path, png, prompt);
}

bool saveFretboardSvg(FretboardRenderer& renderer, const FretboardDoc& doc, const SvgView& view,
                      const std::string& path, Prompt& prompt)
{
    const QByteArray svg = fretboardSvg(renderer, doc, SvgForm::Screen, view);
    if (svg.isEmpty())
        return false;
    return writeOrTell(path, svg, prompt);
}
