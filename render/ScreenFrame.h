#pragma once

#include "fretboard/BoardLayout.h"
#include "fretboard/NoteRegionList.h"
#include "fretboard/ScreenPlacement.h"
#include "render/CapturedImage.h"

#include <QColor>
#include <QImage>
#include <QPoint>

// One screen paint of the fretboard for a client area. The view fills its
// visible area with the background, draws the picture at pictureOrigin()
// (both in scrollable-area coordinates), and keeps the layout, the regions
// and the captured picture until the next paint. When painted is false the
// document has nothing to show: only the background is filled, and the
// view keeps the regions and the capture it had.
struct ScreenFrame {
    bool painted = false;
    QColor background;
    ScreenPlacement placement; // board size, boardOrigin, scroll sizes
    QImage picture;            // W x (H + band height): the band, then the board
    BoardLayout layout;
    NoteRegionList regions;
    CapturedImage captured;

    QPoint pictureOrigin() const
    {
        return {placement.boardOrigin.x, placement.boardOrigin.y - placement.bandHeight};
    }
};
