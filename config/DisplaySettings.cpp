/*
 * Maps the display options to display.dat through one table of member pointers, which reading,
 * writing and lookup by name all share. The two presets change only the values in memory, so the
 * caller has to save afterwards.
 */
#include "config/DisplaySettings.h"

// Row order is the file layout: twelve 32-bit words, 48 bytes after the header. Moving a row would
// make existing files load into the wrong fields.
const std::array<DisplayField, 12> DisplayFields = {{
    {"reserved", &DisplayRecord::reserved, "any; saved back as read", std::numeric_limits<std::int32_t>::min(),
     std::numeric_limits<std::int32_t>::max()},
    {"displayStyle", &DisplayRecord::displayStyle, "1 Simple, 2 Graphical", 1, 2},
    {"inlays", &DisplayRecord::inlays, "1 off, 2 type 1, 3 type 2, 4 type 3", 1, 4},
    {"wood", &DisplayRecord::wood, "0 off, 1..3 wood image 1..3", 0, 3},
    {"fretNumbers", &DisplayRecord::fretNumbers, "1 on, 0 off", 0, 1},
    {"graphicalFrets", &DisplayRecord::graphicalFrets, "1 graphical, 0 simple", 0, 1},
    {"graphicalStrings", &DisplayRecord::graphicalStrings, "1 graphical, 0 simple", 0, 1},
    {"graphicalFlag", &DisplayRecord::graphicalFlag, "1 after Graphical, 0 after Simple", 0, 1},
    {"monochromeNotes", &DisplayRecord::monochromeNotes, "1 monochrome, 0 colour", 0, 1},
    {"notesOverFrets", &DisplayRecord::notesOverFrets, "1 over the frets, 0 behind the frets", 0, 1},
    {"noteLabels", &DisplayRecord::noteLabels, "1 note names, 2 degree names", 1, 2},
    {"leftHanded", &DisplayRecord::leftHanded, "1 left-handed, 0 right-handed", 0, 1},
}};

// The answer is a member pointer, usable on any DisplayRecord; an unknown name gives nullptr,
// which must be tested before use.
std::int32_t DisplayRecord::*DisplaySettings::fieldByName(std::string_view name)
{
    for (const DisplayField& entry : DisplayFields) {
        if (entry.name == name)
            return entry.field;
    }
    return nullptr;
}

// Sets the same seven fields as applySimpleStyle, so switching between the two leaves nothing
// behind from the other. Fret numbers, notes over frets, note labels and left-handed keep the
// user's choice.
void DisplaySettings::applyGraphicalStyle()
{
    values.displayStyle = StyleGraphical;
    values.graphicalFlag = 1;
    values.inlays = 2;
    values.wood = 1;
    values.graphicalStrings = 1;
    values.graphicalFrets = 1;
    values.monochromeNotes = 0;
}

void DisplaySettings::applySimpleStyle()
{
    values.displayStyle = StyleSimple;
    values.graphicalFlag = 0;
    // Off is 1 for inlays but 0 for wood, as their ranges start differently.
    values.inlays = 1;
    values.wood = 0;
    values.graphicalStrings = 0;
    values.graphicalFrets = 0;
    values.monochromeNotes = 1;
}

bool DisplaySettings::readRecords(ArchiveReader& archive)
{
    // Read into a local first, so a file that ends early leaves values as they were.
    DisplayRecord read;
    for (const DisplayField& entry : DisplayFields)
        read.*entry.field = archive.readI32();
    if (archive.failed())
        return false;
    values = read;
    return true;
}

bool DisplaySettings::writeRecords(ArchiveWriter& archive)
{
    for (const DisplayField& entry : DisplayFields)
        archive.writeI32(values.*entry.field);
    return true;
}

RestoreResult DisplaySettings::restoreDefaults()
{
    // The defaults are DisplayRecord's own member initialisers; the result tells DataFile::load to
    // save them.
    values = DisplayRecord();
    return RestoreResult::DefaultsInMemory;
}
