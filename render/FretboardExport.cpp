#include "render/FretboardExport.h"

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
