#pragma once

#include <QFont>

class QPaintDevice;

// The fonts of the board, all made from the face of the system's tooltip
// font: the small font (10 pixels) for the board, the markers and the tip
// window, the caption font (28 pixels) for the mode caption on screen, and
// "Arial" for the caption and the lines on paper.
class BoardFonts {
public:
    explicit BoardFonts(const QFont& tooltipFont);

    const QFont& small() const { return small_; }
    const QFont& caption() const { return caption_; }
    // The same fonts with the small and caption fonts' pixel sizes
    // multiplied by the view's zoom.
    BoardFonts zoomed(double zoom) const;

    // Paper: the small font at 10 points for the device's resolution.
    QFont paperBoard(int dpiY) const;
    // Paper: the mode caption and the information lines, at their pixel
    // heights scaled by the given factor.
    QFont paperCaption(double scale) const;
    QFont paperText(double scale) const;
    // Paper: the marker labels, "Arial" with a character cell (ascent plus
    // descent) of at most cellHeight device pixels.
    QFont paperMarker(int cellHeight, QPaintDevice* device) const;

private:
    QFont withPixelSize(int pixels) const;
    QFont arial(int pixels) const;

    QFont base_;
    QFont small_;
    QFont caption_;
};
