/*
 * Finds the scales or chords that fit a set of notes and prints one line per match, then a status
 * line. The notes come either as names or from a MIDI file or log, which check reads at once
 * through readPlayedNotes. run brings both sources down to pitch classes, selects them in the
 * document and runs a SearchSession over the request made from the application's state. It relies
 * on the kind, notes and weight that check stored.
 */
#include "cli/AutoNamingOption.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"
#include "cli/NamingOptions.h"
#include "cli/NeckShownOptions.h"

#include "config/FileIo.h"
#include "config/MidiLogNotes.h"
#include "config/StandardMidiFile.h"
#include "music/PitchClass.h"
#include "search/SearchSession.h"
#include "search/SearchThreshold.h"

#include <array>
#include <cerrno>

namespace {

constexpr unsigned long long DefaultWeight = 75;

// The notes struck in a Standard MIDI File or a MIDI log; none with the
// message printed.
std::optional<std::vector<int>> readPlayedNotes(const std::string& path)
{
    // Cleared first, so that a failed read which sets no errno is reported as EIO and not with a
    // code left over from an earlier call.
    errno = 0;
    std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) {
        cliError("cannot read " + path + ": " + fileErrorText(path, errno ? errno : EIO));
        return std::nullopt;
    }
    std::string error;
    // The content picks the parser, not the file's name: what is not a Standard MIDI File is read
    // as a log. The log reader is handed a view of bytes, so bytes has to live through the call.
    std::optional<std::vector<int>> notes = isStandardMidiFile(*bytes)
        ? readStandardMidiFileNotes(*bytes, error)
        : readMidiLogNotes({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, error);
    if (!notes)
        cliError(path + ": " + error);
    else if (notes->empty())
        cliError(path + ": no Note On in it");
    // An empty list counts as a failure too, so a caller that gets a value can rely on at least
    // one note.
    return notes && !notes->empty() ? notes : std::nullopt;
}

class Search : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        const bool scales = args.flag("--scales");
        // Equal flags mean that neither or both were given, so one comparison turns away both
        // cases. The has_value test below works the same way.
        if (scales == args.flag("--chords")) {
            cliError("search needs either --scales or --chords");
            return CliUsage;
        }
        kind_ = scales ? SearchKind::Scales : SearchKind::Chords;
        std::optional<std::string> notes = args.value("--notes");
        std::optional<std::string> midiIn = args.value("--midi-in");
        if (notes.has_value() == midiIn.has_value()) {
            cliError("search needs either --notes NOTE,NOTE,... or --midi-in FILE");
            return CliUsage;
        }
        if (notes)
            notes_ = splitList(*notes);
        // A file that cannot be used gives CliFailed and not CliUsage, as the command line itself
        // was right.
        if (midiIn) {
            played_ = readPlayedNotes(*midiIn);
            if (!played_)
                return CliFailed;
        }
        if (std::optional<std::string> text = args.value("--weight")) {
            std::optional<unsigned long long> value = parseWeight(*text);
            if (!value) {
                cliError("--weight takes a whole number, not " + *text);
                return CliUsage;
            }
            // Kept as typed; no limit is applied here before makeSearchRequest gets it.
            weight_ = *value;
        }
        return autoNaming_.read(args) && neck_.read(args) && naming_.read(args) ? CliOk : CliUsage;
    }

    int run(CliContext& context) override
    {
        // As in the window: the search mode starts with nothing selected,
        // then the notes are marked. The search works on pitch classes,
        // whatever the neck.
        context.doc.setNeck(neck_.neck());
        context.doc.setMode(kind_ == SearchKind::Scales ? ModeScaleSearch : ModeChordSearch);
        std::vector<PitchClass> pitches;
        // check lets through either names or a file, so one of the two sources adds nothing to
        // pitches.
        for (const std::string& name : notes_) {
            const KeyDef* key = findKey(context.app.keys, name);
            if (!key) {
                cliError("unknown note: " + name);
                return CliUsage;
            }
            pitches.push_back(key->pitch);
        }
        // A file's notes select their pitch classes however often each is
        // struck: a melody names its notes. Millions of notes come down to
        // at most twelve before the document hears of them.
        std::array<bool, 12> struck{};
        // Notes 60 and 72 are an octave apart and set the same flag. The index relies on
        // pitchOfMidiNote staying within 0 to 11.
        for (int note : played_.value_or(std::vector<int>{}))
            struck[std::size_t(pitchOfMidiNote(note))] = true;
        for (std::size_t pitch = 0; pitch < struck.size(); ++pitch)
            if (struck[pitch])
                pitches.push_back(PitchClass(pitch));
        context.doc.selectNotes(pitches);

        // Has to precede makeSearchRequest, which is built from context.app.
        autoNaming_.apply(context.app);
        SearchSession session;
        session.start(makeSearchRequest(context.app, kind_, weight_));
        // The command prints once and ends, so it waits for the search before it collects; the
        // rows are read after that.
        session.wait();
        SearchUpdate update = session.collect();
        const SearchResultList& results = session.results();
        for (int i = 0; i < results.size(); ++i) {
            std::string line;
            // Tabs stand between the columns, so four columns have three tabs. naming_ then
            // rewrites the finished row as a whole.
            for (int column = 0; column < results.columnCount(); ++column)
                line += (column ? "\t" : "") + results.text(i, column);
            printLine(naming_.written(line));
        }
        // Printed even when no row was; without a status the last line is blank.
        printLine(update.status.value_or(""));
        return CliOk;
    }

private:
    SearchKind kind_ = SearchKind::Scales;
    std::vector<std::string> notes_;
    std::optional<std::vector<int>> played_;
    unsigned long long weight_ = DefaultWeight;
    AutoNamingOption autoNaming_;
    NeckShownOptions neck_;
    NamingOptions naming_;
};

} // namespace

CliCommandEntry searchCommand()
{
    std::vector<CliOption> options = {
        {"--scales", nullptr, "search the scales"},
        {"--chords", nullptr, "search the chords"},
        {"--notes", "NOTE,...", "the selected notes, by any of their names (or --midi-in)"},
        {"--midi-in", "FILE", "selects the notes struck in a Standard MIDI File or a --midi-log file (or --notes)"},
        {"--weight", "N", "the lowest weight listed, in percent; above 100 counts as 100, 0 as 1 (default 75)"},
        AutoNamingOption::option()};
    for (const CliOption& option : NeckShownOptions::options())
        options.push_back(option);
    options.push_back(NamingOptions::namesOption());
    options.push_back(NamingOptions::symbolsOption());
    return {"search",
            "--scales|--chords --notes NOTE,NOTE,...|--midi-in FILE [--weight N] [--auto-naming on|off] [--frets N] "
            "[--capo N] [--names english|german|solfege] [--symbols on|off]",
            "Scores every key against every scale or chord for the notes and lists the matches by weight, "
            "as the search window does.",
            options,
            0,
            makeCommand<Search>,
            ""};
}
