/*
 * Sets up the instrument, tuning, key and neck on which a command works out fingerings. read
 * stores the names and checks the neck range, apply makes the named records current in the
 * document, and neck then takes the result from there, so the three are called in that order.
 */
#include "cli/NeckOptions.h"

#include "cli/CliOutput.h"
#include "cli/ListedNames.h"
#include "fretboard/FingeringCells.h"

std::vector<CliOption> NeckOptions::options() const
{
    std::vector<CliOption> list = {
        {"--key", "NAME", "the key, by any of its names (needed)"},
        {"--instrument", "NAME", "the instrument, as \"Guitar\" or \"Guitar (6 String)\" (default the first)"},
        {"--tuning", "NAME",
         "a tuning of the instrument, as \"Standard\" or \"Standard (E-A-D-G-B-E)\" (default its first)"},
    };
    for (const CliOption& option : NeckShownOptions::options())
        list.push_back(option);
    return list;
}

bool NeckOptions::read(const ParsedArguments& args, const char* command)
{
    instrument_ = args.value("--instrument");
    tuning_ = args.value("--tuning");
    key_ = args.value("--key");
    // The key has no default here, and apply relies on this check when it dereferences key_.
    if (!key_) {
        cliError(std::string(command) + " needs --key NAME");
        return false;
    }
    return neckShown_.read(args);
}

bool NeckOptions::apply(CliContext& context) const
{
    FretboardDoc& doc = context.doc;
    if (instrument_) {
        const InstrumentDef* instrument = findInstrument(context.app.instruments, *instrument_);
        if (!instrument) {
            cliError("unknown instrument: " + *instrument_);
            return false;
        }
        doc.chooseInstrument(*instrument);
    }
    // Checked even when --instrument is not given, because the tuning lookup below dereferences
    // the current instrument.
    if (!doc.currentInstrument()) {
        cliError("there is no instrument");
        return false;
    }
    // Searched among the tunings of the instrument just made current, so the same name can mean
    // another tuning on another instrument.
    if (tuning_) {
        const TuningDef* tuning = findTuning(*doc.currentInstrument(), *tuning_);
        if (!tuning) {
            cliError("unknown tuning: " + *tuning_);
            return false;
        }
        doc.chooseTuning(*tuning);
    }
    // Without --tuning the document's own current tuning is used, and there may be none.
    if (!doc.currentTuning()) {
        cliError("the instrument has no tuning");
        return false;
    }
    const KeyDef* key = findKey(context.app.keys, *key_);
    if (!key) {
        cliError("unknown key: " + *key_);
        return false;
    }
    doc.chooseKey(*key);
    doc.setNeck(neckShown_.neck());
    return true;
}

NeckStrings NeckOptions::neck(const CliContext& context) const
{
    return boardNeck(context.doc);
}
