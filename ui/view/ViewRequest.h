#pragma once

// The requests the frame's Mode and Play commands and the view's own
// context menu hand to the fretboard view (FretboardView::viewRequest).
enum ViewRequestCode {
    RequestPerformSearch = 5121,
    RequestDeselectAll = 5122,
    RequestInvertSelection = 5123,
    RequestHideUnselected = 5124,
    RequestPlayAscending = 5125,
    RequestPlayDescending = 5126,
    RequestPluckChord = 5127,
    RequestPlayTuning = 5129,
};
