#include "render/BoardFonts.h"

#include "fretboard/ViewZoom.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SmallPixels = 10;
constexpr int CaptionPixels = 28;
constexpr int PaperCaptionPixels = 112;
constexpr int PaperTextPixels = 42;

} // namespace

BoardFonts::BoardFonts(const QFont& tooltipFont)
{
    base_.setFamilies(tooltipFont.families().isEmpty() ? QStringList{tooltipFont.family()}
                                                       : tooltipFont.families());
    base_.setItalic(tooltipFont.italic());
    base_.setStyleHint(QFont::SansSerif, QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
    // Regular weight: the thin weight once asked for fell back to the regular
    // face of the fonts of its day, while fontconfig hands out real hairline
    // faces that are hard to read at ten pixels.
    base_.setWeight(QFont::Normal);
    small_ = withPixelSize(SmallPixels);
    caption_ = withPixelSize(CaptionPixels);
}

BoardFonts BoardFonts::zoomed(double zoom) const
{
    BoardFonts fonts = *this;
    fonts.small_ = withPixelSize(::zoomed(SmallPixels, zoom));
    fonts.caption_ = withPixelSize(::zoomed(CaptionPixels, zoom));
    return fonts;
}

QFont BoardFonts::withPixelSize(int pixels) const
{
    QFont font = base_;
    font.setPixelSize(std::max(pixels, 1));
    return font;
}

QFont BoardFonts::arial(int pixels) const
{
    QFont font = withPixelSize(pixels);
    font.setFamilies({"Arial"});
    return font;
}

QFont BoardFonts::paperBoard(int dpiY) const
{
    // Ten points, rounded as a multiply-divide rounds.
    return withPixelSize((10 * dpiY + 36) / 72);
}

QFont BoardFonts::paperCaption(double scale) const
{
    return arial(static_cast<int>(std::lround(PaperCaptionPixels * scale)));
}

QFont BoardFonts::paperText(double scale) const
{
    return arial(static_cast<int>(std::lround(PaperTextPixels * scale)));
}

QFont BoardFonts::paperMarker(int cellHeight, QPaintDevice* device) const
{
    cellHeight = std::max(cellHeight, 1);
    QFont font = arial(cellHeight);
    // A cell height is asked for, a character height is set: scale by the
    // face's ratio, then step down until the cell fits.
    const int measured = QFontMetrics(font, device).height();
    if (measured > 0)
        font.setPixelSize(std::max(1, cellHeight * cellHeight / measured));
    while (font.pixelSize() > 1 && QFontMetrics(font, device).height() > cellHeight)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
