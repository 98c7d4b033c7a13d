#include "cli/AutoNamingOption.h"
#include "cli/Commands.h"

#include "music/Spelling.h"

#include <cstdio>

int runKeys(CliContext& context, CliArguments& args)
{
    if (!args.finish())
        return CliUsage;
    for (const KeyDef& key : context.app.keys.records())
        std::printf("%s\n", key.displayName.c_str());
    return CliOk;
}

int runScales(CliContext& context, CliArguments& args)
{
    if (!args.finish())
        return CliUsage;
    for (const ScaleDef& scale : context.app.scales.records())
        std::printf("%s\n", scale.name.c_str());
    return CliOk;
}

// With a key, each chord is followed by its notes in that key, spelled as
// the markers and the information band spell them.
int runChords(CliContext& context, CliArguments& args)
{
    std::optional<std::string> keyName = args.take("--key");
    std::optional<std::string> autoNaming = args.take("--auto-naming");
    if (!args.finish() || !applyAutoNaming(context.app, autoNaming))
        return CliUsage;
    const KeyDef* key = nullptr;
    if (keyName) {
        key = context.app.keys.findKeyByName(*keyName);
        if (!key) {
            cliError("unknown key: " + *keyName);
            return CliUsage;
        }
    }
    const bool naming = context.app.preferences.values.autoNoteNaming != 0;
    for (const ChordDef& chord : context.app.chords.records()) {
        std::string notes;
        if (key) {
            for (const std::string& name :
                 spellChord(context.app.keys, *key, chord.steps.data(), chord.stepCount, naming).names)
                notes += " " + name;
            notes = ":" + notes;
        }
        std::printf("%s (%s)%s\n", chord.name.c_str(), chord.symbol.c_str(), notes.c_str());
    }
    return CliOk;
}

int runInstruments(CliContext& context, CliArguments& args)
{
    if (!args.finish())
        return CliUsage;
    for (const InstrumentDef& instrument : context.app.instruments.records()) {
        std::printf("%s (%d String)\n", instrument.name.c_str(), instrument.stringCount);
        for (const TuningDef& tuning : instrument.tunings)
            std::printf("  %s (%s)\n", tuning.name.c_str(),
                        InstrumentDef::stringNamesText(tuning, instrument.stringCount).c_str());
    }
    return CliOk;
}
