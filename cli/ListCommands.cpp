/*
 * Prints the program's keys, scales, chords and instruments, one record to a line with tunings
 * indented under their instrument. Each listing is a CliCommand whose check only reads options and
 * whose run walks the loaded records in their stored order. The entry functions at the end pair
 * each command with its help texts and a makeCommand factory. Instruments, tunings and chords are
 * written by the ListedNames functions, whose texts the name options of other commands accept.
 */
#include "cli/AutoNamingOption.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"
#include "cli/NamingOptions.h"

#include "music/Spelling.h"

namespace {

// A listing without options.
template <void (*print)(CliContext&)>
class PlainListing : public CliCommand {
public:
    // There are no options to validate, so the arguments are ignored.
    int check(const ParsedArguments&) override { return CliOk; }
    int run(CliContext& context) override
    {
        // The function is a template argument, which gives each listing its own
        // default-constructible type, as makeCommand needs.
        print(context);
        return CliOk;
    }
};

void printScales(CliContext& context)
{
    for (const ScaleDef& scale : context.app.scales.records())
        printLine(scale.name);
}

void printInstruments(CliContext& context)
{
    for (const InstrumentDef& instrument : context.app.instruments.records()) {
        printLine(instrumentListing(instrument));
        // A tuning's text needs its instrument as well, because the string names are written for
        // that instrument's string count.
        for (const TuningDef& tuning : instrument.tunings)
            printLine("  " + tuningListing(instrument, tuning));
    }
}

class KeysListing : public CliCommand {
public:
    int check(const ParsedArguments& args) override { return naming_.read(args) ? CliOk : CliUsage; }
    int run(CliContext& context) override
    {
        // displayName holds all the spellings of a key in one text, and written converts the note
        // names inside it.
        for (const KeyDef& key : context.app.keys.records())
            printLine(naming_.written(key.displayName));
        return CliOk;
    }

private:
    NamingOptions naming_;
};

// With a key, each chord is followed by its notes in that key, spelled as
// the markers and the information band spell them.
class ChordsListing : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        // The name is only stored here; looking it up needs the key records, which check must not
        // read.
        keyName_ = args.value("--key");
        return autoNaming_.read(args) && naming_.read(args) ? CliOk : CliUsage;
    }

    int run(CliContext& context) override
    {
        // Has to come before the preference is read below, so that --auto-naming counts for the
        // spelling of this listing.
        autoNaming_.apply(context.app);
        const KeyDef* key = nullptr;
        if (keyName_) {
            // An unknown key ends the command before any chord is printed, with the same status as
            // a bad option. Without --key the pointer stays null and the chords are listed without
            // notes.
            key = findKey(context.app.keys, *keyName_);
            if (!key) {
                cliError("unknown key: " + *keyName_);
                return CliUsage;
            }
        }
        const bool naming = context.app.preferences.values.autoNoteNaming != 0;
        for (const ChordDef& chord : context.app.chords.records()) {
            std::string line = chordListing(chord);
            if (key) {
                line += ":";
                // The chord is spelled with the English names of the key set first, and each name
                // is converted to the asked convention only as it is printed.
                for (const std::string& name :
                     spellChord(context.app.keys, *key, chord.steps.data(), chord.stepCount, naming).names)
                    line += " " + naming_.written(name);
            }
            printLine(line);
        }
        return CliOk;
    }

private:
    std::optional<std::string> keyName_;
    AutoNamingOption autoNaming_;
    NamingOptions naming_;
};

} // namespace

CliCommandEntry keysCommand()
{
    return {"keys",
            "[--names english|german|solfege] [--symbols on|off]",
            "Lists the twelve keys with all their names.",
            {NamingOptions::namesOption(), NamingOptions::symbolsOption()},
            0,
            makeCommand<KeysListing>,
            ""};
}

CliCommandEntry scalesCommand()
{
    return {"scales", "", "Lists the scales.", {}, 0, makeCommand<PlainListing<printScales>>, ""};
}

CliCommandEntry instrumentsCommand()
{
    return {"instruments", "", "Lists the instruments, each followed by its tunings.", {}, 0,
            makeCommand<PlainListing<printInstruments>>, ""};
}

CliCommandEntry chordsCommand()
{
    return {"chords",
            "[--key NAME] [--auto-naming on|off] [--names english|german|solfege] [--symbols on|off]",
            "Lists the chords with their symbols; with a key, each with its notes in that key.",
            {{"--key", "NAME", "the key whose chord notes are listed (default none: no notes)"},
             AutoNamingOption::option(),
             NamingOptions::namesOption(),
             NamingOptions::symbolsOption()},
            0,
            makeCommand<ChordsListing>,
            ""};
}
