// The floor of the command-line benchmark: the work of koramund-cli's
// draw-nothing commands done straight on the core, in a program that links
// koramund_core alone. Each run starts the program in the base folder as
// koramund-cli does, sets up the document, and prints the same records.
//   cli_floor BASE_DIR keys|scales|chords|instruments|spell|search
//   cli_floor BASE_DIR read FILE
#include "config/FileIo.h"
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "music/Spelling.h"
#include "search/SearchSession.h"
#include "support/ScriptedPrompt.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

const KeyDef& keyNamed(const KeySet& keys, std::string_view name)
{
    for (const KeyDef& key : keys.records())
        if (key.firstName() == name)
            return key;
    return keys.records().front();
}

std::string joined(const std::vector<std::string>& names)
{
    std::string line;
    for (const std::string& name : names)
        line += (line.empty() ? "" : " ") + name;
    return line;
}

// The notes of the benchmark's search: C D E F G A, by pitch class.
constexpr PitchClass SearchedNotes[] = {0, 2, 4, 5, 7, 9};

int work(FretboardApp& app, FretboardDoc& doc, std::string_view command)
{
    const bool naming = app.preferences.values.autoNoteNaming != 0;
    if (command == "keys") {
        for (const KeyDef& key : app.keys.records())
            print(key.displayName);
    } else if (command == "scales") {
        for (const ScaleDef& scale : app.scales.records())
            print(scale.name);
    } else if (command == "chords") {
        const KeyDef& key = keyNamed(app.keys, "C");
        for (const ChordDef& chord : app.chords.records())
            print(chord.name + " (" + chord.symbol + "): "
                  + joined(spellChord(app.keys, key, chord.steps.data(), chord.stepCount, naming).names));
    } else if (command == "instruments") {
        for (const InstrumentDef& instrument : app.instruments.records()) {
            print(instrument.name + " (" + std::to_string(instrument.stringCount) + " String)");
            for (const TuningDef& tuning : instrument.tunings)
                print("  " + tuning.name + " (" + InstrumentDef::stringNamesText(tuning, instrument.stringCount) + ")");
        }
    } else if (command == "spell") {
        const ScaleDef& scale = app.scales.records().front();
        print(joined(spellScale(app.keys, keyNamed(app.keys, "C"), scale.steps.data(), scale.stepCount, naming).names));
    } else if (command == "search") {
        doc.setMode(ModeScaleSearch);
        for (PitchClass pitch : SearchedNotes)
            doc.selectNote(pitch);
        SearchSession session;
        session.start(makeSearchRequest(app, SearchKind::Scales, 75));
        session.wait();
        SearchUpdate update = session.collect();
        const SearchResultList& results = session.results();
        for (int i = 0; i < results.size(); ++i) {
            std::string line;
            for (int column = 0; column < results.columnCount(); ++column)
                line += (column ? "\t" : "") + results.text(i, column);
            print(line);
        }
        print(update.status.value_or(""));
    } else {
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && !(argc == 4 && std::string_view(argv[2]) == "read"))
        return 2;
    FretboardApp app;
    FretboardDoc doc{app};
    ScriptedPrompt prompt(false);
    if (!app.start(Folders::fromBase(argv[1]), prompt))
        return 1;
    doc.setViewReady();
    doc.replaceData();
    // The floor of search --midi-in: the file read whole, nothing made of it.
    if (argc == 4)
        return readWholeFile(argv[3]) ? 0 : 1;
    return work(app, doc, argv[2]);
}
