#pragma once

#include "render/CapturedImage.h"
#include "render/JpegFile.h"
#include "render/SvgDrawing.h"

#include <string>

class FretboardDoc;
class FretboardRenderer;

enum class SaveFormat { Jpeg, Png, Svg };

// What the save dialog asks for.
struct SaveOptions {
    int compression = 15; // 0..100; the JPEG quality is 100 - compression
    bool greyscale = false;
    SaveFormat format = SaveFormat::Jpeg;
};

inline int jpegQuality(const SaveOptions& options)
{
    return 100 - options.compression;
}

// Writes the captured picture (band and board, as on screen) as a JPEG.
// False, writing nothing, when nothing has been captured yet. A file that
// cannot be written has its message shown by the JPEG writer and still
// answers true; the captured picture itself is never changed.
bool saveFretboard(const CapturedImage& captured, const std::string& path, const SaveOptions& options,
                   JpegFile& jpeg);

// Writes the captured picture as a PNG, in grey when asked. False, writing
// nothing, when nothing has been captured yet or the file cannot be
// written; a file that cannot be written keeps what it held and has its
// message shown.
bool saveFretboardPng(const CapturedImage& captured, const std::string& path, bool greyscale, Prompt& prompt);

// Writes the board as the view shows it as an SVG drawing (the screen
// form). A file that cannot be written keeps what it held and has its
// message shown. False when nothing was written.
bool saveFretboardSvg(FretboardRenderer& renderer, const FretboardDoc& doc, const SvgView& view,
                      const std::string& path, Prompt& prompt);
