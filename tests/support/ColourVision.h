/*
 * Reduces two colours to one number for how well they can be told apart. difference sends both
 * through simulate, then lab, then ciede2000; contrastRatio goes from linear light straight to
 * luminance and simulates nothing. Triple holds linear RGB at one step and L*a*b* at the next, and
 * the compiler cannot tell them apart, so the order of calls matters.
 */
#pragma once

// Colour differences as a player with normal vision or one of the three
// kinds of dichromacy sees them: sRGB to linear light, the simulation
// matrices of Machado, Oliveira and Fernandes (2009) at full severity, CIE
// L*a*b* under D65 and the CIEDE2000 difference; and WCAG's contrast ratio.

#include "config/ColourTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colourvision {

// A new value also needs a place in AllVisions, a case in visionName, where it would otherwise be
// called normal vision, and a branch in simulate, where it would fall through to Tritan.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision AllVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                        Vision::Tritanopia};

inline const char* visionName(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    default: return "normal vision";
    }
}

using Triple = std::array<double, 3>;

inline double linear(int channel)
{
    // Takes 0..255 to 0..1. Dark channels lie on a straight line: 10 gives 0.0392, below the
    // limit, and so 0.0030; from 11 up the power curve applies.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Triple linearRgb(Colour colour)
{
    return {linear(redOf(colour)), linear(greenOf(colour)), linear(blueOf(colour))};
}

inline Triple simulate(Colour colour, Vision vision)
{
    using Matrix = std::array<Triple, 3>;
    // The rows of these matrices sum to 1 within rounding, so greys and white come out unchanged.
    static constexpr Matrix Protan = {{{0.152286, 1.052583, -0.204868},
                                       {0.114503, 0.786281, 0.099216},
                                       {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix Deutan = {{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix Tritan = {{{1.255528, -0.076749, -0.178779},
                                       {-0.078411, 0.930809, 0.147602},
                                       {0.004733, 0.691367, 0.303900}}};
    const Triple rgb = linearRgb(colour);
    if (vision == Vision::Normal)
        return rgb;
    const Matrix& m = vision == Vision::Protanopia ? Protan : vision == Vision::Deuteranopia ? Deutan : Tritan;
    Triple seen{};
    // Some factors are negative, so a result can leave 0..1: pure blue under Protan gives red
    // -0.205 and blue 1.052, clamped to 0 and 1.
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return seen;
}

inline Triple lab(const Triple& rgb)
{
    // x and z are divided by the white point; y needs no division because its factors sum to 1.
    // White thus gives L 100 with a and b at 0.
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double ciede2000(const Triple& first, const Triple& second)
{
    constexpr double Pi = std::numbers::pi;
    auto radians = [](double degrees) { return degrees * Pi / 180; };
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) * 180 / Pi;
        return h < 0 ? h + 360 : h;
    };
    const auto [l1, a1, b1] = first;
    const auto [l2, a2, b2] = second;
    const double cMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    // Near grey g approaches 0.5 and stretches a by half; for strong colours it approaches 0.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const double h1p = hue(b1, a1p), h2p = hue(b2, a2p);
    double dhp = 0;
    if (c1p * c2p != 0) {
        dhp = h2p - h1p;
        // Takes the short way round the hue circle: from 350 to 10 the plain difference is -340,
        // which becomes 20.
        if (dhp > 180)
            dhp -= 360;
        else if (dhp < -180)
            dhp += 360;
    }
    const double dLp = l2 - l1, dCp = c2p - c1p;
    const double dHp = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dhp / 2));
    const double lMean = (l1 + l2) / 2, cpMean = (c1p + c2p) / 2;
    // If either colour is grey the sum stays as it is: grey has hue 0, so the sum is the other
    // colour's hue. Otherwise the mean lies on the short arc: 350 and 10 give (360 - 360) / 2 = 0,
    // not 180.
    double hMean = h1p + h2p;
    if (c1p * c2p != 0) {
        if (std::abs(h1p - h2p) <= 180)
            hMean = (h1p + h2p) / 2;
        else
            hMean = h1p + h2p < 360 ? (h1p + h2p + 360) / 2 : (h1p + h2p - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    // Largest at hue 275, in the blues, and fading quickly on both sides; it feeds the term rt
    // that ties chroma and hue differences together.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    // Is 1 at lightness 50 and about 1.75 at 0 or 100, so the same lightness step counts for less
    // near black or white.
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dLp / sl, 2) + std::pow(dCp / sc, 2) + std::pow(dHp / sh, 2) +
                     rt * (dCp / sc) * (dHp / sh));
}

// How far apart two colours look to a player with that vision.
inline double difference(Colour a, Colour b, Vision vision)
{
    return ciede2000(lab(simulate(a, vision)), lab(simulate(b, vision)));
}

inline double contrastRatio(Colour a, Colour b)
{
    auto luminance = [](Colour c) {
        const Triple rgb = linearRgb(c);
        return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above 0.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace colourvision
