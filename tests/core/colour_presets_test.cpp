/*
 * Checks the colour difference and contrast functions against known results, then holds the preset
 * colour tables to numeric limits. Two helpers feed the later tests: one finds a preset by name,
 * the other takes a note colour from its table by pitch. The colour-blind preset is measured for
 * each simulated vision, the dark one mainly by the contrast of its text. The limits on both are
 * minimums, so a colour may change as long as the pairs measured here stay beyond them.
 */
#include "config/ColourPresets.h"
#include "support/ColourVision.h"

#include <gtest/gtest.h>

#include <string>

using namespace colourvision;

namespace {

const ColourPreset& preset(const std::string& name)
{
    for (const ColourPreset& p : colourPresets()) {
        if (p.name == name)
            return p;
    }
    // ADD_FAILURE records the failure but does not leave the function, so a reference still has to
    // be returned. The first preset serves for that, and the test goes on already marked as
    // failed.
    ADD_FAILURE() << "no preset " << name;
    return colourPresets().front();
}

Colour note(const ColourTable::Values& values, int pitch)
{
    // Adding 12 keeps the index from going negative for pitches down to -12, and the remainder
    // wraps the octave: pitch 12 gives 24 % 12 = 0, the first note again.
    return values[ColourTable::FirstNote + (pitch + 12) % 12];
}

} // namespace

TEST(ColourVision, ReferenceDifferences)
{
    // Pairs from Sharma, Wu and Dalal's CIEDE2000 test data, and the
    // simulations' fixed points: a grey looks the same to everyone.
    EXPECT_NEAR(ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(ciede2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644, 1e-4);
    EXPECT_NEAR(ciede2000({22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}), 2.0373, 1e-4);
    const Colour grey = makeColour(128, 128, 128);
    for (Vision vision : AllVisions)
        EXPECT_NEAR(difference(grey, grey, vision), 0, 1e-9) << visionName(vision);
    EXPECT_NEAR(difference(grey, makeColour(0, 0, 0), Vision::Deuteranopia),
                difference(grey, makeColour(0, 0, 0), Vision::Normal), 1.5);
    // Red and green, far apart to normal vision, run together without
    // the long- or middle-wave cones.
    const Colour red = makeColour(200, 60, 40), green = makeColour(90, 130, 40);
    EXPECT_GT(difference(red, green, Vision::Normal), 30);
    EXPECT_LT(difference(red, green, Vision::Deuteranopia), 15);
    // The largest ratio there is: luminances 1 and 0 give (1 + 0.05) / (0 + 0.05) = 21. The darker
    // colour comes first here, so the order of the arguments must not matter.
    EXPECT_NEAR(contrastRatio(makeColour(0, 0, 0), makeColour(255, 255, 255)), 21, 1e-9);
}

TEST(ColourPresets, TheFirstIsTheBuiltInColours)
{
    // An assertion, because the lines below index the list up to 2.
    ASSERT_EQ(colourPresets().size(), 3u);
    EXPECT_EQ(colourPresets()[0].values, ColourTable::Defaults);
    EXPECT_EQ(std::string(colourPresets()[1].name), "Colour-Blind Safe");
    EXPECT_EQ(std::string(colourPresets()[2].name), "Dark");
}

TEST(ColourPresets, ColourBlindSafeKeepsSemitonesAndTheBoardApartForEveryVision)
{
    // The same distance that red and green fall short of for deuteranopia in the first test.
    constexpr double Apart = 15;
    const ColourTable::Values& values = preset("Colour-Blind Safe").values;
    const Colour board = values[ColourTable::FretboardBackground];
    for (Vision vision : AllVisions) {
        // At pitch 11 the neighbour is pitch 12, which note() wraps to 0, so the last semitone is
        // also compared with the first.
        for (int pitch = 0; pitch < 12; ++pitch) {
            EXPECT_GE(difference(note(values, pitch), note(values, pitch + 1), vision), Apart)
                << ColourTable::Names[ColourTable::FirstNote + pitch] << " and the next, " << visionName(vision);
            EXPECT_GE(difference(note(values, pitch), board, vision), Apart)
                << ColourTable::Names[ColourTable::FirstNote + pitch] << " on the board, " << visionName(vision);
        }
        EXPECT_GE(difference(values[ColourTable::SelectedNote], values[ColourTable::UnselectedNote], vision), Apart)
            << visionName(vision);
    }
    // The labels are drawn in the board's text colour over every note.
    for (int pitch = 0; pitch < 12; ++pitch)
        EXPECT_GE(contrastRatio(note(values, pitch), values[ColourTable::FretboardText]), 4.5) << pitch;
}

TEST(ColourPresets, DarkTextReadsOnEveryColourItIsDrawnOver)
{
    constexpr double Readable = 4.5;
    const ColourTable::Values& values = preset("Dark").values;
    const Colour text = values[ColourTable::FretboardText];
    EXPECT_GE(contrastRatio(text, values[ColourTable::FretboardBackground]), Readable);
    for (int pitch = 0; pitch < 12; ++pitch)
        EXPECT_GE(contrastRatio(text, note(values, pitch)), Readable) << pitch;
    for (int fill : {ColourTable::SelectedNote, ColourTable::UnselectedNote})
        EXPECT_GE(contrastRatio(text, values[fill]), Readable) << ColourTable::Names[fill];
    for (int pane : {ColourTable::ControlNormalText, ColourTable::ControlCurrentText, ColourTable::ControlDisabledText})
        EXPECT_GE(contrastRatio(values[pane], values[ColourTable::ControlBackground]), Readable)
            << ColourTable::Names[pane];
    EXPECT_GE(contrastRatio(values[ColourTable::TipText], values[ColourTable::TipBackground]), Readable);
    // The notes still stand apart from the board they are drawn on.
    for (int pitch = 0; pitch < 12; ++pitch)
        EXPECT_GE(difference(note(values, pitch), values[ColourTable::FretboardBackground], Vision::Normal), 15);
}
