/*
 * Lists ways to finger a chord on the chosen neck, one line each with the frets and then the
 * sounding notes. check gathers the restrictions into a VoicingRules; run adds the bass pitch to
 * it, as that needs the key list, and passes it to chordVoicings. The document serves as the
 * source of the key and of the note names, so the neck options are applied and the chord is chosen
 * before either is used.
 */
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"
#include "cli/NeckOptions.h"

#include "fingering/ChordVoicings.h"

namespace {

class Voicings : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        chordName_ = args.value("--chord").value_or("");
        if (!args.value("--chord")) {
            cliError("voicings needs --chord NAME");
            return CliUsage;
        }
        if (!neckOptions_.read(args, "voicings"))
            return CliUsage;
        // Without the option rules_.span keeps its VoicingRules default. The message and the help
        // spell the limits out as 3 to 6, so they have to follow MinSpan and MaxSpan.
        if (std::optional<std::string> span = args.value("--span")) {
            std::optional<int> n = numberIn(*span);
            if (!n || *n < VoicingRules::MinSpan || *n > VoicingRules::MaxSpan) {
                cliError("--span takes a number from 3 to 6, not " + *span);
                return CliUsage;
            }
            rules_.span = *n;
        }
        bassName_ = args.value("--bass");
        rules_.withoutFifth = args.flag("--without-fifth");
        rules_.adjacentStrings = args.flag("--adjacent");
        return CliOk;
    }

    int run(CliContext& context) override
    {
        if (!neckOptions_.apply(context))
            return CliUsage;
        const ChordDef* chord = findChord(context.app.chords, chordName_);
        if (!chord) {
            cliError("unknown chord: " + chordName_);
            return CliUsage;
        }
        // Without --bass, rules_.bass is left as constructed.
        if (bassName_) {
            const KeyDef* bass = findKey(context.app.keys, *bassName_);
            if (!bass) {
                cliError("unknown note: " + *bassName_);
                return CliUsage;
            }
            rules_.bass = bass->pitch;
        }
        // Chosen before chordNoteNames is asked, so that the names belong to this chord.
        context.doc.chooseChord(*chord);
        const PitchNames names = context.doc.chordNoteNames();
        const NeckStrings neck = neckOptions_.neck(context);
        // An empty result prints nothing and still ends in CliOk.
        for (const Voicing& voicing : chordVoicings(neck, context.doc.currentKey()->pitch, *chord, rules_)) {
            std::string line = voicingNotation(voicing);
            // This space and the one before each name put two spaces between the frets and the
            // first note.
            line += ' ';
            for (std::size_t i = 0; i < voicing.frets.size(); ++i) {
                // A muted string has no pitch to name and is passed over: six strings with one
                // muted give five names. frets and neck.strings run in parallel, so entry i of
                // both means the same string.
                if (voicing.frets[i] != Voicing::MutedString)
                    line += ' ' + names[neck.pitchAt(neck.strings[i], voicing.frets[i])];
            }
            printLine(line);
        }
        return CliOk;
    }

private:
    std::string chordName_;
    std::optional<std::string> bassName_;
    NeckOptions neckOptions_;
    VoicingRules rules_;
};

} // namespace

CliCommandEntry voicingsCommand()
{
    std::vector<CliOption> options = {
        {"--chord", "NAME", "the chord, as \"Major\", \"Major (M)\" or \"M\" (needed)"},
        {"--span", "N", "the frets under the fingers, 3 to 6 (default 4); open strings are free"},
        {"--bass", "NOTE", "only the voicings whose lowest note is this one"},
        {"--without-fifth", nullptr, "the chord's fifth may be left out"},
        {"--adjacent", nullptr, "only voicings on strings side by side"},
    };
    for (const CliOption& option : NeckOptions().options())
        options.push_back(option);
    return {"voicings",
            "--chord NAME --key K [--span N] [--bass NOTE] [--without-fifth] [--adjacent] [--instrument NAME] "
            "[--tuning NAME] [--frets N]",
            "Prints the playable voicings of a chord, lowest on the neck first: the frets from the low string "
            "up (x a string not struck), then the notes.",
            options,
            0,
            makeCommand<Voicings>,
            ""};
}
