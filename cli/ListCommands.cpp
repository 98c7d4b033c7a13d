#include "cli/Commands.h"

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

int runChords(CliContext& context, CliArguments& args)
{
    if (!args.finish())
        return CliUsage;
    for (const ChordDef& chord : context.app.chords.records())
        std::printf("%s (%s)\n", chord.name.c_str(), chord.symbol.c_str());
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
