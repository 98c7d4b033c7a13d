#pragma once

#include <QByteArray>

class FretboardDoc;
class FretboardRenderer;

// The two looks of a drawing of the board that scales.
enum class SvgForm {
    Screen, // the picture the view shows: the band above the board, in the view's colours
    Paper,  // the printed page down to below the board: information lines and the plain board on white
};

// The view the screen form is drawn for; the paper form's board follows
// its client width only, as the printed page does.
struct SvgView {
    int clientWidth = 0;
    int clientHeight = 0;
    double zoom = 1.0;
};

// The board as an SVG document through the same painters as the screen or
// the page: markers as ellipses, labels and lines as text elements, the
// board's images (wood, frets, strings) as embedded pictures. Empty when
// the document has nothing to show.
QByteArray fretboardSvg(FretboardRenderer& renderer, const FretboardDoc& doc, SvgForm form, const SvgView& view);
