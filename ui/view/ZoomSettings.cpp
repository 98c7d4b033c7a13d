/*
 * Loads and stores the zoom under two shared keys, checking the factor only when reading.
 */
#include "ui/view/ZoomSettings.h"

#include <QSettings>

#include <cmath>

namespace {

constexpr const char* Factor = "Display/Zoom";
constexpr const char* Fit = "Display/FitToWindow";

} // namespace

ViewZoom ZoomSettings::read(const QSettings& settings)
{
    ViewZoom zoom;
    bool ok = false;
    const double factor = settings.value(Factor).toDouble(&ok);
    if (ok && std::isfinite(factor))
        zoom.factor = clampedZoom(factor);
    zoom.fitToWindow = settings.value(Fit, false).toBool();
    return zoom;
}

void ZoomSettings::write(QSettings& settings, const ViewZoom& zoom)
{
    // Stored unclamped; read limits it.
    settings.setValue(Factor, zoom.factor);
    settings.setValue(Fit, zoom.fitToWindow);
}
