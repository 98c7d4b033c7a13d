#include "fretboard/ElementSize.h"

#include <algorithm>

int elementSize(double length, ElementKind kind, double zoom)
{
    // Sizes are kept in thousandths of a unit until the final rounding, so
    // the inlay cap of 20600 (21 pixels after rounding) applies before it.
    const double a = length / 323.0 * 1000.0;
    const double b = length / 52.0 * 1000.0;
    const double cap = 20600.0 * zoom;
    double d = 0.0;
    switch (kind) {
    case ElementKind::Nut: d = a * 6.0; break;
    case ElementKind::Edge: d = b * 1.0; break;
    case ElementKind::FretWire: d = a * 2.0; break;
    case ElementKind::StringMargin: d = b * 2.0; break;
    case ElementKind::StringUnit: d = b * 1.7; break;
    case ElementKind::SingleInlay: d = std::min(b * 7.0, cap); break;
    case ElementKind::DoubleInlay: d = std::min(b * 6.0, cap); break;
    }
    return static_cast<int>(d / 1000.0 + 0.5);
}
