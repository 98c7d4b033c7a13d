#include "render/FretboardExport.h"

#include "config/FileIo.h"

bool saveFretboard(const CapturedImage& captured, const std::string& path, const SaveOptions& options,
                   JpegFile& jpeg)
{
    if (captured.empty())
        return false;
    PixelBuffer copy = captured.toLibraryLayout();
    if (options.greyscale)
        JpegFile::makeGreyscale(copy.bytes.data(), copy.width, copy.height);
    jpeg.writeJpegFile(path, copy.bytes.data(), copy.width, copy.height, jpegQuality(options));
    return true;
}

bool saveFretboardSvg(FretboardRenderer& renderer, const FretboardDoc& doc, const SvgView& view,
                      const std::string& path, Prompt& prompt)
{
    const QByteArray svg = fretboardSvg(renderer, doc, SvgForm::Screen, view);
    if (svg.isEmpty())
        return false;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(svg.constData()), std::size_t(svg.size()));
    if (int error = replaceFile(path, bytes)) {
        prompt.message("Koramund", "Can't save " + path + ":\n" + systemErrorText(error), Prompt::Icon::Warning);
        return false;
    }
    return true;
}
