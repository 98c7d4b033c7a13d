/*
 * Paints the fret numbers and note markers onto a board whose layout is already worked out. The
 * font is set first, its height gives the circles' radius, and each marker is then painted as
 * circle, label and, for a root, ring. A surface with sprites gets copied pictures where it can,
 * another has its shapes drawn directly; both use the same square, so the hit-test regions fit
 * either.
 */
#include "render/NotePainter.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteMarker.h"
#include "fretboard/NoteRegionList.h"
#include "render/BoardFonts.h"
#include "render/MarkerSprites.h"

#include <algorithm>
#include <cstdlib>

namespace {

// On paper the label font follows the board: at most 1/2.5 of the string
// spacing and 1/2.1 of the narrowest fret, the last, and never above 65
// pixels.
QFont paperMarkerFont(const PaintSurface& surface, const FretboardDoc& doc, const BoardLayout& layout,
                      const BoardFonts& fonts)
{
    // Needs at least two frets, since the last two columns are read. A gap of 50 pixels gives 50 /
    // 2.1 = 23 after the cut to whole pixels, and abs keeps the width positive whichever way the
    // columns run.
    const int last = layout.frets - 1;
    int cell = std::abs(static_cast<int>((layout.noteX[last] - layout.noteX[last - 1]) / 2.1));
    cell = std::min(cell, static_cast<int>(65 * surface.paperScale));
    // A single string has no spacing to measure, so stringY[1] is read only when there are at
    // least two.
    if (doc.currentInstrument()->stringCount > 1)
        cell = std::min(cell, static_cast<int>((layout.stringY[1] - layout.stringY[0]) / 2.5));
    return fonts.paperMarker(cell, surface.painter.device());
}

} // namespace

void drawFretNumbers(PaintSurface& surface, const BoardLayout& layout)
{
    QPainter& p = surface.painter;
    const QFontMetrics metrics = p.fontMetrics();
    for (int f = 1; f <= layout.frets; ++f) {
        const QString text = QString::number(f);
        const int w = metrics.horizontalAdvance(text);
        // The rectangle is as wide as the text and starts half that width left of the centre: a
        // 15-pixel text at 100 starts at 93.
        const int left = layout.fretCentreX[f - 1] - w / 2;
        p.drawText(QRect(left, layout.fretNumberTop, w, layout.fretNumberBottom - layout.fretNumberTop),
                   Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
}

void drawScreenFretNumbers(PaintSurface& surface, const FretboardDoc& doc, const BoardLayout& layout,
                           const BoardFonts& fonts)
{
    if (surface.style.display.fretNumbers == 0)
        return;
    QPainter& p = surface.painter;
    p.save();
    p.setFont(fonts.small());
    p.setPen(toQColor(doc.app().colours.colour(ColourTable::FretboardText)));
    drawFretNumbers(surface, layout);
    p.restore();
}

void drawNotes(PaintSurface& surface, const FretboardDoc& doc, const BoardLayout& layout,
               const BoardFonts& fonts, NoteRegionList* regions)
{
    // The search modes print no notes, and so no fret numbers either.
    if (surface.paper && isSearchMode(doc.mode()))
        return;
    QPainter& p = surface.painter;
    p.save();
    p.setFont(surface.paper ? paperMarkerFont(surface, doc, layout, fonts) : fonts.small());
    // Read after the font is set, because its height is the radius: a height of 12 gives a square
    // of 24 by 24 around the note.
    const int r = p.fontMetrics().height();
    const QColor text = toQColor(doc.app().colours.colour(ColourTable::FretboardText));
    const int penWidth = surface.penWidth();
    p.setPen(text);
    // Drawing numbers a second time over those in the board picture would darken their smoothed
    // edges.
    if (surface.style.display.fretNumbers != 0 && !surface.fretNumbersOnBoard)
        drawFretNumbers(surface, layout);

    p.setRenderHint(QPainter::Antialiasing, true);
    const double ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    for (const NoteMarker& m : noteMarkers(doc, surface.paper)) {
        const int x = layout.noteX[m.column];
        const int y = layout.stringY[m.string];
        const QRect square(x - r, y - r, 2 * r, 2 * r);
        const QColor fill = toQColor(m.fill);
        const QString label = QString::fromStdString(m.label);
        if (surface.sprites) {
            p.drawImage(square.topLeft(), surface.sprites->circle(fill, r, penWidth, ratio));
            const MarkerSprites::Label& piece = surface.sprites->label(label, p.font(), text, fill, r, penWidth, ratio);
            if (!piece.image.isNull()) {
                p.drawImage(square.topLeft() + piece.offset, piece.image);
            } else {
                p.setPen(text);
                p.drawText(square, MarkerLabelFlags, label);
            }
        } else {
            drawMarkerCircle(p, square, fill, penWidth);
            // Set again for each marker, so that the label's colour does not depend on the pen the
            // circle or an earlier ring was drawn with.
            p.setPen(text);
            p.drawText(square, MarkerLabelFlags, label);
        }
        if (m.root)
            drawRootRing(p, square, penWidth);
        if (regions) {
            NoteRegion region;
            // Moves the centre from board to view coordinates: x 100 with an origin of 40 is
            // recorded as 140.
            region.centre = {x + layout.boardOrigin.x, y + layout.boardOrigin.y};
            region.radius = r;
            region.pitchClass = m.pitch;
            region.column = m.column;
            region.string = m.string;
            region.tipText = m.tipText;
            regions->append(std::move(region));
        }
    }
    p.restore();
}
