#include "config/ColourPresets.h"

namespace {

// The notes alternate between light and dark so that a semitone step keeps
// its lightness difference when the hues run together, and each hue was
// chosen so the step stays clear under protanopia, deuteranopia and
// tritanopia as well; the board's background is near white, away from
// every note. Labels stay black on all of them.
constexpr ColourTable::Values colourBlindSafe()
{
    ColourTable::Values values{};
    values[ColourTable::FretboardBackground] = makeColour(250, 250, 245);
    values[ColourTable::FretboardText] = makeColour(0, 0, 0);
    const Colour notes[12] = {
        makeColour(67, 152, 239), makeColour(157, 127, 93), makeColour(0, 253, 74),
        makeColour(140, 121, 255), makeColour(255, 30, 0),  makeColour(64, 128, 154),
        makeColour(255, 190, 27), makeColour(180, 94, 4),   makeColour(254, 150, 255),
        makeColour(131, 116, 124), makeColour(255, 185, 54), makeColour(213, 53, 96),
    };
    for (int pitch = 0; pitch < 12; ++pitch)
        values[ColourTable::FirstNote + pitch] = notes[pitch];
    values[ColourTable::ControlBackground] = makeColour(250, 250, 245);
    values[ColourTable::ControlNormalText] = makeColour(0, 0, 0);
    values[ColourTable::ControlCurrentText] = makeColour(0, 90, 181);
    values[ColourTable::ControlDisabledText] = makeColour(118, 118, 118);
    values[ColourTable::TipText] = makeColour(0, 0, 0);
    values[ColourTable::TipBackground] = makeColour(249, 240, 183);
    values[ColourTable::SelectedNote] = makeColour(230, 160, 0);
    values[ColourTable::UnselectedNote] = makeColour(170, 170, 170);
    return values;
}

// Light text over dark colours: each note is the darkest shade of its hue
// (a twelfth of the colour circle a semitone) over which the labels still
// read at 4.5:1.
constexpr ColourTable::Values dark()
{
    ColourTable::Values values{};
    values[ColourTable::FretboardBackground] = makeColour(28, 30, 34);
    values[ColourTable::FretboardText] = makeColour(235, 235, 235);
    const Colour notes[12] = {
        makeColour(192, 48, 48),  makeColour(147, 92, 37),  makeColour(106, 106, 27),
        makeColour(71, 114, 29),  makeColour(30, 118, 30),  makeColour(30, 118, 74),
        makeColour(29, 114, 114), makeColour(43, 107, 171), makeColour(51, 51, 204),
        makeColour(127, 51, 204), makeColour(175, 44, 175), makeColour(188, 47, 117),
    };
    for (int pitch = 0; pitch < 12; ++pitch)
        values[ColourTable::FirstNote + pitch] = notes[pitch];
    values[ColourTable::ControlBackground] = makeColour(36, 38, 42);
    values[ColourTable::ControlNormalText] = makeColour(230, 230, 230);
    values[ColourTable::ControlCurrentText] = makeColour(255, 180, 90);
    values[ColourTable::ControlDisabledText] = makeColour(150, 150, 150);
    values[ColourTable::TipText] = makeColour(240, 240, 240);
    values[ColourTable::TipBackground] = makeColour(58, 60, 68);
    values[ColourTable::SelectedNote] = makeColour(50, 95, 170);
    values[ColourTable::UnselectedNote] = makeColour(80, 80, 84);
    return values;
}

} // namespace

std::span<const ColourPreset> colourPresets()
{
    static const ColourPreset presets[] = {
        {"Default Colours", ColourTable::Defaults},
        {"Colour-Blind Safe", colourBlindSafe()},
        {"Dark", dark()},
    };
    return presets;
}
