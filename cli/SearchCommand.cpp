#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"

#include "search/SearchSession.h"
#include "search/SearchThreshold.h"

namespace {

constexpr unsigned long long DefaultWeight = 75;

class Search : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        const bool scales = args.flag("--scales");
        if (scales == args.flag("--chords")) {
            cliError("search needs either --scales or --chords");
            return CliUsage;
        }
        kind_ = scales ? SearchKind::Scales : SearchKind::Chords;
        std::optional<std::string> notes = args.value("--notes");
        if (!notes) {
            cliError("search needs --notes NOTE,NOTE,...");
            return CliUsage;
        }
        notes_ = splitList(*notes);
        if (std::optional<std::string> text = args.value("--weight")) {
            std::optional<unsigned long long> value = parseWeight(*text);
            if (!value) {
                cliError("--weight takes a whole number, not " + *text);
                return CliUsage;
            }
            weight_ = *value;
        }
        return CliOk;
    }

    int run(CliContext& context) override
    {
        // As in the window: the search mode starts with nothing selected,
        // then the notes are marked.
        context.doc.setMode(kind_ == SearchKind::Scales ? ModeScaleSearch : ModeChordSearch);
        for (const std::string& name : notes_) {
            const KeyDef* key = findKey(context.app.keys, name);
            if (!key) {
                cliError("unknown note: " + name);
                return CliUsage;
            }
            context.doc.selectNote(key->pitch);
        }

        SearchSession session;
        session.start(makeSearchRequest(context.app, kind_, weight_));
        session.wait();
        SearchUpdate update = session.collect();
        const SearchResultList& results = session.results();
        for (int i = 0; i < results.size(); ++i) {
            std::string line;
            for (int column = 0; column < results.columnCount(); ++column)
                line += (column ? "\t" : "") + results.text(i, column);
            printLine(line);
        }
        printLine(update.status.value_or(""));
        return CliOk;
    }

private:
    SearchKind kind_ = SearchKind::Scales;
    std::vector<std::string> notes_;
    unsigned long long weight_ = DefaultWeight;
};

} // namespace

CliCommandEntry searchCommand()
{
    return {"search",
            "--scales|--chords --notes NOTE,NOTE,... [--weight N]",
            "Scores every key against every scale or chord for the notes and lists the matches by weight, "
            "as the search window does.",
            {{"--scales", nullptr, "search the scales"},
             {"--chords", nullptr, "search the chords"},
             {"--notes", "NOTE,...", "the selected notes, by any of their names (needed)"},
             {"--weight", "N", "the lowest weight listed, in percent; above 100 counts as 100, 0 as 1 (default 75)"}},
            0,
            makeCommand<Search>,
            ""};
}
