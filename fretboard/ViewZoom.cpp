/*
 * Scales pixel lengths and finds the neighbouring zoom step, staying within the limits.
 */
#include "fretboard/ViewZoom.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<double, 13> Steps = {0.5, 0.67, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// A fitted zoom a hair off a step counts as that step.
constexpr double Tolerance = 0.005;

} // namespace

int zoomed(int pixels, double zoom)
{
    return static_cast<int>(pixels * zoom);
}

double clampedZoom(double zoom)
{
    return std::clamp(zoom, ViewZoom::Min, ViewZoom::Max);
}

double zoomInStep(double zoom)
{
    for (double step : Steps) {
        // Steps ascends, so the first match is the nearest. From 1.097 the bound is 1.102, so 1.1
        // is passed over and 1.25 returned.
        if (step > zoom + Tolerance)
            return step;
    }
    return ViewZoom::Max;
}

double zoomOutStep(double zoom)
{
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        // From 0.673 the bound is 0.668, so 0.67 is passed over and 0.5 returned.
        if (*step < zoom - Tolerance)
            return *step;
    }
    return ViewZoom::Min;
}
