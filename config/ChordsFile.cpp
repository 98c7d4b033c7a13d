/*
 * Reads and writes the chord list record by record, and tops up a list from the built-in chords by
 * parsing the embedded blob into a temporary ChordsFile.
 */
#include "config/ChordsFile.h"

#include "config/EmbeddedResources.h"
#include "config/StepRecords.h"

#include <algorithm>

bool ChordsFile::readRecords(ArchiveReader& archive)
{
    // The count is a signed word from the file header, so damage can make it negative; zero is
    // valid and gives an empty list.
    if (getRecordCount() < 0)
        return false;
    for (int i = 0; i < getRecordCount(); ++i) {
        ChordDef chord;
        if (!readSteps(archive, chord.stepCount, chord.steps))
            return false;
        chord.name = archive.readText();
        chord.symbol = archive.readText();
        // Checked before the append, so a chord cut short never joins the list.
        if (archive.failed())
            return false;
        ::assignChordLabels(chord);
        append(std::move(chord));
    }
    return true;
}

bool ChordsFile::writeRecords(ArchiveWriter& archive)
{
    for (const ChordDef& chord : records()) {
        writeSteps(archive, chord.stepCount, chord.steps);
        archive.writeText(chord.name);
        archive.writeText(chord.symbol);
    }
    return true;
}

int addMissingChords(ChordSet& chords)
{
    ChordsFile builtIn;
    if (!builtIn.readFrom(findEmbeddedResource(EmbeddedType::CONFIG, ChordsFile::DefaultsId)))
        return 0;
    int added = 0;
    for (const ChordDef& chord : builtIn.records()) {
        const auto& present = chords.records();
        // Names must match exactly. Chords appended in earlier passes are searched too, so a
        // repeated built-in name is added once.
        if (std::none_of(present.begin(), present.end(), [&](const ChordDef& c) { return c.name == chord.name; })) {
            chords.append(chord);
            ++added;
        }
    }
    return added;
}
