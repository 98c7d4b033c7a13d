#include "render/BoardPainter.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/InlayLayout.h"
#include "render/BoardImages.h"
#include "render/SvgImages.h"

#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {

QRect toQRect(const BoardRect& r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

// The image stretched into the rectangle; nothing when either is empty.
void stretch(const PaintSurface& surface, const BoardRect& target, const QImage& image, const QRect& source)
{
    if (image.isNull() || target.isEmpty() || source.isEmpty())
        return;
    if (surface.svgImages) {
        // Qt's SVG generator writes the whole image whatever part is asked for.
        surface.svgImages->draw(surface.painter, toQRect(target),
                                source == image.rect() ? image : image.copy(source));
        return;
    }
    surface.painter.drawImage(toQRect(target), image, source);
}

void stretch(const PaintSurface& surface, const BoardRect& target, const QImage& image)
{
    stretch(surface, target, image, image.rect());
}

// The image cut to the circle inside it, transparent around: Qt's SVG
// generator writes no clip paths.
QImage roundCut(const QImage& image)
{
    QImage round(image.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawEllipse(round.rect());
    return round;
}

// A one-pixel frame lying just inside the rectangle.
void frame(QPainter& painter, const BoardRect& r, const QColor& colour)
{
    if (r.isEmpty())
        return;
    painter.fillRect(r.left, r.top, r.width(), 1, colour);
    painter.fillRect(r.left, r.bottom - 1, r.width(), 1, colour);
    painter.fillRect(r.left, r.top, 1, r.height(), colour);
    painter.fillRect(r.right - 1, r.top, 1, r.height(), colour);
}

// Top and left edges lit, bottom and right edges in shadow.
void frame3d(QPainter& painter, const BoardRect& r)
{
    if (r.isEmpty())
        return;
    const QColor lit(0x80, 0x80, 0x80);
    painter.fillRect(r.left, r.top, r.width() - 1, 1, lit);
    painter.fillRect(r.left, r.top, 1, r.height() - 1, lit);
    painter.fillRect(r.left, r.bottom - 1, r.width(), 1, Qt::black);
    painter.fillRect(r.right - 1, r.top, 1, r.height(), Qt::black);
}

void bar(QPainter& painter, int left, int top, int right, int bottom)
{
    painter.fillRect(left, top, right - left, bottom - top, Qt::black);
}

class Painting {
public:
    Painting(PaintSurface& surface, const FretboardDoc& doc, const BoardImages& images, const BoardGeometry& g)
        : s_(surface), p_(surface.painter), doc_(doc), images_(images), g_(g), display_(surface.style.display),
          background_(toQColor(surface.style.background))
    {
    }

    void run(const BoardRect& rect)
    {
        p_.fillRect(toQRect(rect), background_);
        nutAndSurround();
        for (int f = 0; f < g_.frets; ++f) {
            cell(g_.cells[f], f);
            if (!s_.paper)
                inlays(f);
        }
        cell(g_.lastStrip, g_.frets == Neck::DescribedFrets ? Neck::DescribedFrets - 1 : g_.frets);
        // The wires after every cell: a simple fret's line is the first
        // column of the next cell, whose fill would cover it.
        for (int f = 0; f < g_.frets; ++f)
            wire(f);
        strings();
        capo();
        border();
    }

private:
    void nutAndSurround()
    {
        if (display_.graphicalFrets) {
            stretch(s_, g_.nut, images_.nut);
            surround();
        } else {
            frame(p_, g_.nut, Qt::black);
        }
    }

    // The cells, drawn next, cover the surround but for the edge bands
    // above and below them and the columns between them. The window's
    // picture stretches the surround into those parts only, each through a
    // clip of the whole stretch. A clipped stretch samples the image from
    // the clip's edge, so a part far from the surround's left edge can come
    // out a level or so off the whole: exact renders have it whole, as
    // have a drawing (Qt's SVG generator writes no clip paths) and a board
    // whose cells show what lies below them.
    void surround()
    {
        const bool cellsCover = display_.wood == 0 ? !s_.paper : !images_.wood.isNull();
        if (!s_.partialSurround || s_.drawing || !cellsCover) {
            stretch(s_, g_.surround, images_.surround);
            return;
        }
        for (const BoardRect& part : uncoveredSurround()) {
            if (part.isEmpty())
                continue;
            p_.save();
            p_.setClipRect(toQRect(part));
            stretch(s_, g_.surround, images_.surround);
            p_.restore();
        }
    }

    std::vector<BoardRect> uncoveredSurround() const
    {
        const BoardRect& s = g_.surround;
        std::vector<BoardRect> parts = {{s.left, s.top, s.right, g_.fretAreaTop},
                                        {s.left, g_.fretAreaBottom, s.right, s.bottom}};
        int left = s.left;
        for (int f = 0; f <= g_.frets; ++f) {
            const BoardRect& c = f < g_.frets ? g_.cells[f] : g_.lastStrip;
            parts.push_back({left, g_.fretAreaTop, std::min(c.left, s.right), g_.fretAreaBottom});
            left = std::max(left, c.right);
        }
        parts.push_back({left, g_.fretAreaTop, s.right, g_.fretAreaBottom});
        return parts;
    }

    void wire(int f)
    {
        const int x = g_.fretX[f];
        if (display_.graphicalFrets)
            stretch(s_, g_.wires[f], images_.fret);
        else if (s_.paper)
            bar(p_, x - s_.ptX, g_.board.top, x, g_.board.bottom);
        else
            p_.fillRect(x, g_.board.top, 1, g_.board.height(), Qt::black);
    }

    // A fret cell, or the strip after the last fret. The wood is cut into
    // twelve slices, one for each of the first twelve cells; the strip after
    // a twelfth fret shows the twelfth slice again.
    void cell(const BoardRect& c, int slice)
    {
        if (display_.wood == 0) {
            if (!s_.paper && !c.isEmpty())
                p_.fillRect(toQRect(c), background_);
        } else if (!images_.wood.isNull()) {
            if (slice < Neck::DescribedFrets) {
                const int sliceWidth = images_.wood.width() / 12;
                stretch(s_, c, images_.wood, QRect(slice * sliceWidth, 0, sliceWidth, images_.wood.height()));
            } else {
                upperWood(c);
            }
        }
        if (display_.graphicalFrets)
            frame(p_, c, Qt::black);
    }

    // Above the twelfth fret the wood goes on mirrored, so that it meets
    // the twelfth slice without a seam, and at the twelfth cell's grain, so
    // that the narrower cells show less of it instead of squeezing it.
    void upperWood(const BoardRect& c)
    {
        const BoardRect& twelfth = g_.cells[Neck::DescribedFrets - 1];
        if (twelfth.width() <= 0)
            return;
        if (mirroredWood_.isNull())
            mirroredWood_ = images_.wood.mirrored(true, false);
        const double grain = (images_.wood.width() / 12.0) / twelfth.width();
        const int w = mirroredWood_.width();
        const int from = std::min(static_cast<int>((c.left - twelfth.right) * grain), w - 1);
        const int to = std::clamp(static_cast<int>((c.right - twelfth.right) * grain + 0.5), from + 1, w);
        stretch(s_, c, mirroredWood_, QRect(from, 0, to - from, mirroredWood_.height()));
    }

    // A capo is a dark bar across the strings, a black one on paper.
    void capo()
    {
        const BoardRect& r = g_.capoBar;
        if (r.isEmpty())
            return;
        if (s_.paper) {
            bar(p_, r.left, r.top, r.right, r.bottom);
            return;
        }
        p_.fillRect(toQRect(r), QColor(0x30, 0x30, 0x30));
        frame3d(p_, r);
    }

    void inlays(int f)
    {
        const InlayKind kind = inlayAt(display_.inlays, f + 1);
        if (kind == InlayKind::None || images_.inlay.isNull())
            return;
        for (const BoardRect& square : inlaySquares(kind, g_.cells[f], g_.board.height(), s_.zoom)) {
            if (s_.drawing) {
                if (roundInlay_.isNull())
                    roundInlay_ = roundCut(images_.inlay);
                stretch(s_, square, roundInlay_);
                continue;
            }
            QPainterPath circle;
            circle.addEllipse(toQRect(square));
            p_.save();
            p_.setRenderHint(QPainter::Antialiasing, true);
            p_.setClipPath(circle);
            stretch(s_, square, images_.inlay);
            p_.restore();
        }
    }

    void strings()
    {
        const int n = std::min(doc_.currentInstrument()->stringCount, 12);
        for (int s = 0; s < n; ++s) {
            const int y = g_.layout.stringY[s];
            if (!display_.graphicalStrings) {
                if (s_.paper)
                    bar(p_, g_.nut.left, y - s_.ptY / 2, g_.board.right, y - s_.ptY / 2 + s_.ptY);
                else
                    p_.fillRect(g_.nut.left, y, g_.board.right - g_.nut.left, 1, Qt::black);
                continue;
            }
            const QImage& image = s <= 2 ? images_.string : images_.woundString;
            if (image.isNull())
                continue;
            if (doc_.currentInstrument()->stringPairs == 1) {
                const StringPair pair = pairedStrings(g_.strings[s]);
                for (const BoardRect& r : {pair.upper, pair.lower}) {
                    stretch(s_, r, image);
                    frame3d(p_, r);
                }
            } else {
                stretch(s_, g_.strings[s], image);
                frame3d(p_, g_.strings[s]);
            }
        }
    }

    void border()
    {
        const BoardRect& b = g_.board;
        if (!s_.paper) {
            frame(p_, b, Qt::black);
            return;
        }
        const int px = s_.ptX, py = s_.ptY;
        bar(p_, b.left, b.top, b.right, b.top + py);
        bar(p_, b.left, b.top, b.left + px, b.bottom);
        bar(p_, b.left, b.bottom - py / 2, b.right, b.bottom + py / 2);
        bar(p_, b.right - px / 2, b.top, b.right + px / 2, b.bottom);
    }

    PaintSurface& s_;
    QPainter& p_;
    const FretboardDoc& doc_;
    const BoardImages& images_;
    const BoardGeometry& g_;
    const DisplayRecord& display_;
    QColor background_;
    QImage roundInlay_;   // a drawing's inlay, cut once
    QImage mirroredWood_; // the wood above the twelfth fret, turned once
};

} // namespace

BoardGeometry drawBoard(PaintSurface& surface, const BoardRect& rect, const FretboardDoc& doc,
                        const BoardImages& images)
{
    const DisplayRecord& style = surface.style.display;
    BoardSpec spec;
    spec.rect = rect;
    spec.textHeight = surface.painter.fontMetrics().height();
    spec.stringCount = doc.currentInstrument()->stringCount;
    spec.graphicalFrets = style.graphicalFrets != 0;
    spec.notesOverFrets = style.notesOverFrets != 0;
    spec.paper = surface.paper;
    spec.zoom = surface.zoom;
    spec.neck = doc.neck();
    const BoardGeometry g = layOutBoard(spec);

    QPainter& p = surface.painter;
    p.save();
    p.setPen(QPen(Qt::black, surface.penWidth()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    Painting(surface, doc, images, g).run(rect);
    p.restore();
    return g;
}
