#include "render/InfoBandPainter.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/InfoBandText.h"
#include "fretboard/ViewZoom.h"
#include "render/BoardFonts.h"

#include <algorithm>

Colour captionShade(Colour background)
{
    if ((background & 0xFFFFFF) == 0xFFFFFF)
        return 0;
    constexpr int Shade = 0x40;
    // On a background so dark that the darker shade would be black all
    // over, the caption is the same step lighter instead.
    if (std::max({redOf(background), greenOf(background), blueOf(background)}) < Shade) {
        auto lighter = [](int channel) { return channel + Shade; };
        return makeColour(lighter(redOf(background)), lighter(greenOf(background)), lighter(blueOf(background)));
    }
    auto darker = [](int channel) { return std::max(channel - Shade, 0); };
    return makeColour(darker(redOf(background)), darker(greenOf(background)), darker(blueOf(background)));
}

void drawInfoBand(PaintSurface& surface, const BoardRect& rect, const FretboardDoc& doc, const BoardFonts& fonts)
{
    QPainter& p = surface.painter;
    const ColourTable& colours = doc.app().colours;
    const Colour background = surface.style.background;
    const QRect area(rect.left, rect.top, rect.width(), rect.height());
    p.save();
    p.fillRect(area, toQColor(background));

    p.setFont(surface.paper ? fonts.paperCaption(surface.paperScale) : fonts.caption());
    p.setPen(toQColor(surface.paper ? 0 : captionShade(background)));
    p.drawText(area, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
               QString::fromStdString(doc.modeCaption()));

    p.setFont(surface.paper ? fonts.paperText(surface.paperScale) : fonts.small());
    p.setPen(toQColor(colours.colour(ColourTable::FretboardText)));
    const QFontMetrics metrics = p.fontMetrics();
    const int textHeight = metrics.height();
    const int lineHeight = textHeight + metrics.descent();
    // Each line starts where the text of the one above ends, as vertically
    // centred text in a line of this height reports it.
    const int step = (lineHeight - textHeight) / 2 + textHeight;
    const int inset = zoomed(5, surface.zoom);
    int top = rect.top + zoomed(3, surface.zoom);
    for (const std::string& line : infoBandLines(doc)) {
        p.drawText(QRect(rect.left + inset, top, rect.width() - 2 * inset, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   QString::fromStdString(line));
        top += step;
    }
    p.restore();
}
