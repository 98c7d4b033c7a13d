#include "config/DisplaySettings.h"

#include <array>
#include <utility>

namespace {

using Field = std::int32_t DisplayRecord::*;

constexpr std::array<std::pair<std::string_view, Field>, 12> Fields = {{
    {"reserved", &DisplayRecord::reserved},
    {"displayStyle", &DisplayRecord::displayStyle},
    {"inlays", &DisplayRecord::inlays},
    {"wood", &DisplayRecord::wood},
    {"fretNumbers", &DisplayRecord::fretNumbers},
    {"graphicalFrets", &DisplayRecord::graphicalFrets},
    {"graphicalStrings", &DisplayRecord::graphicalStrings},
    {"graphicalFlag", &DisplayRecord::graphicalFlag},
    {"monochromeNotes", &DisplayRecord::monochromeNotes},
    {"notesOverFrets", &DisplayRecord::notesOverFrets},
    {"noteLabels", &DisplayRecord::noteLabels},
    {"leftHanded", &DisplayRecord::leftHanded},
}};

} // namespace

Field DisplaySettings::fieldByName(std::string_view name)
{
    for (const auto& [fieldName, field] : Fields) {
        if (fieldName == name)
            return field;
    }
    return nullptr;
}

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
    values.inlays = 1;
    values.wood = 0;
    values.graphicalStrings = 0;
    values.graphicalFrets = 0;
    values.monochromeNotes = 1;
}

bool DisplaySettings::readRecords(ArchiveReader& archive)
{
    DisplayRecord read;
    for (const auto& entry : Fields)
        read.*entry.second = archive.readI32();
    if (archive.failed())
        return false;
    values = read;
    return true;
}

bool DisplaySettings::writeRecords(ArchiveWriter& archive)
{
    for (const auto& entry : Fields)
        archive.writeI32(values.*entry.second);
    return true;
}

RestoreResult DisplaySettings::restoreDefaults()
{
    values = DisplayRecord();
    return RestoreResult::DefaultsInMemory;
}
