#pragma once

#include "config/DataFile.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// The fretboard appearance options, one plain copyable block (a paint takes
// it as its style). Field order is the order in display.dat.
struct DisplayRecord {
    std::int32_t reserved = 0;
    std::int32_t displayStyle = 2;     // 1 Simple, 2 Graphical
    std::int32_t inlays = 2;           // 1 off, 2..4 type 1..3
    std::int32_t wood = 1;             // 0 off, 1..3 wood image
    std::int32_t fretNumbers = 1;
    std::int32_t graphicalFrets = 1;
    std::int32_t graphicalStrings = 1;
    std::int32_t graphicalFlag = 1;
    std::int32_t monochromeNotes = 0;
    std::int32_t notesOverFrets = 0;
    std::int32_t noteLabels = 1;       // 1 note names, 2 degree names; names at first: the board reads F G A Bb
    std::int32_t leftHanded = 0;

    bool operator==(const DisplayRecord&) const = default;
};
static_assert(sizeof(DisplayRecord) == 48);

// One field of display.dat: its name, its place and the values it takes
// (from lowest to highest, as told in values).
struct DisplayField {
    std::string_view name;
    std::int32_t DisplayRecord::*field;
    std::string_view values;
    std::int32_t lowest;
    std::int32_t highest;
};

// The fields in file order.
extern const std::array<DisplayField, 12> DisplayFields;

enum DisplayStyle { StyleSimple = 1, StyleGraphical = 2 };
enum NoteLabels { LabelNoteNames = 1, LabelDegreeNames = 2 };

// display.dat: the display options, saved at once on every Display command.
class DisplaySettings : public DataFile {
public:
    DisplaySettings() : DataFile("display.dat") {}

    DisplayRecord values;

    // The Display "&Graphical" and "&Simple" presets.
    void applyGraphicalStyle();
    void applySimpleStyle();

    // The field with this name ("leftHanded", "graphicalFrets", ...), or none.
    static std::int32_t DisplayRecord::*fieldByName(std::string_view name);

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override;
};
