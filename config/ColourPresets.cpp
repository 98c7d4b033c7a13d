#include "config/ColourPresets.h"

#include <array>

namespace {

// A whole set of the table's entries, by what each is for.
struct Scheme {
    Colour board, boardText;
    std::array<Colour, 12> notes; // from A
    Colour paneBackground, paneText, paneCurrentText, paneDisabledText;
    Colour tipText, tipBackground;
    Colour selectedNote, unselectedNote;
};

constexpr ColourTable::Values tableOf(const Scheme& scheme)
{
    ColourTable::Values values{};
    values[ColourTable::FretboardBackground] = scheme.board;
    values[ColourTable::FretboardText] = scheme.boardText;
    for (int pitch = 0; pitch < 12; ++pitch)
        values[ColourTable::FirstNote + pitch] = scheme.notes[pitch];
    values[ColourTable::ControlBackground] = scheme.paneBackground;
    values[ColourTable::ControlNormalText] = scheme.paneText;
    values[ColourTable::ControlCurrentText] = scheme.paneCurrentText;
    values[ColourTable::ControlDisabledText] = scheme.paneDisabledText;
    values[ColourTable::TipText] = scheme.tipText;
    values[ColourTable::TipBackground] = scheme.tipBackground;
    values[ColourTable::SelectedNote] = scheme.selectedNote;
    values[ColourTable::UnselectedNote] = scheme.unselectedNote;
    return values;
}

// The notes alternate between light and dark so that a semitone step keeps
// its lightness difference when the hues run together, and each hue was
// chosen so the step stays clear under protanopia, deuteranopia and
// tritanopia as well; the board's background is near white, away from
// every note. Labels stay black on all of them.
constexpr Scheme ColourBlindSafe = {
    makeColour(250, 250, 245), makeColour(0, 0, 0),
    {makeColour(67, 152, 239), makeColour(157, 127, 93), makeColour(0, 253, 74), makeColour(140, 121, 255),
     makeColour(255, 30, 0), makeColour(64, 128, 154), makeColour(255, 190, 27), makeColour(180, 94, 4),
     makeColour(254, 150, 255), makeColour(131, 116, 124), makeColour(255, 185, 54), makeColour(213, 53, 96)},
    makeColour(250, 250, 245), makeColour(0, 0, 0), makeColour(0, 90, 181), makeColour(118, 118, 118),
    makeColour(0, 0, 0), makeColour(249, 240, 183),
    makeColour(230, 160, 0), makeColour(170, 170, 170),
};

// Light text over dark colours: each note is the darkest shade of its hue
// (a twelfth of the colour circle a semitone) over which the labels still
// read at 4.5:1.
constexpr Scheme Dark = {
    makeColour(28, 30, 34), makeColour(235, 235, 235),
    {makeColour(192, 48, 48), makeColour(147, 92, 37), makeColour(106, 106, 27), makeColour(71, 114, 29),
     makeColour(30, 118, 30), makeColour(30, 118, 74), makeColour(29, 114, 114), makeColour(43, 107, 171),
     makeColour(51, 51, 204), makeColour(127, 51, 204), makeColour(175, 44, 175), makeColour(188, 47, 117)},
    makeColour(36, 38, 42), makeColour(230, 230, 230), makeColour(255, 180, 90), makeColour(150, 150, 150),
    makeColour(240, 240, 240), makeColour(58, 60, 68),
    makeColour(50, 95, 170), makeColour(80, 80, 84),
};

} // namespace

std::span<const ColourPreset> colourPresets()
{
    static const ColourPreset presets[] = {
        {"Default Colours", ColourTable::Defaults},
        {"Colour-Blind Safe", tableOf(ColourBlindSafe)},
        {"Dark", tableOf(Dark)},
    };
    return presets;
}
