// Decodes arbitrary bytes as a board image, both ways the program reads
// one: straight into the painter's format (loadImageFile, the board's
// images) and into the library layout (readJpegFile). Each must end, at
// once, with an image of the size the file claims or none, and within the
// memory the decoder allows itself.
#include "fuzz/ScratchFolder.h"
#include "render/JpegFile.h"
#include "tests/support/ScriptedPrompt.h"

#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = scratchFolder() + "wood1.jpg";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   std::streamsize(size));
    ScriptedPrompt prompt;
    JpegFile jpeg(prompt);
    const QImage image = jpeg.loadImageFile(scratchFolder(), "WOOD1.JPG");
    if (!image.isNull() && (image.width() <= 0 || image.height() <= 0 || image.format() != QImage::Format_RGB32))
        std::abort();
    const PixelBuffer pixels = jpeg.readJpegFile(path);
    if (!pixels.bytes.empty() && pixels.bytes.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 3)
        std::abort();
    return 0;
}
