#pragma once

// The view's magnification. At zoom 1 the board has its described size;
// any other zoom multiplies every length the screen picture is built from:
// the text height (through the fonts), the board image, the band and the
// fixed margins. Paper is never zoomed.
struct ViewZoom {
    static constexpr double Min = 0.5;
    static constexpr double Max = 4.0;

    double factor = 1.0;
    // The factor follows the client area: the largest at which the whole
    // board and band fit.
    bool fitToWindow = false;
};

// pixels x zoom, truncated as every real-valued layout step is; exact at
// zoom 1.
int zoomed(int pixels, double zoom);
// Within ViewZoom::Min..Max.
double clampedZoom(double zoom);
// The next of the steps 50 % .. 400 % above or below the zoom, within
// Min..Max.
double zoomInStep(double zoom);
double zoomOutStep(double zoom);
