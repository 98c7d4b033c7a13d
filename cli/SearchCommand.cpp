#include "cli/Commands.h"

#include "search/SearchSession.h"
#include "search/SearchThreshold.h"

#include <cstdio>

namespace {

// The names of a comma-separated list; an empty text names nothing.
std::vector<std::string> splitNames(const std::string& text)
{
    std::vector<std::string> names;
    if (text.empty())
        return names;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        names.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return names;
        start = comma + 1;
    }
}

} // namespace

int runSearch(CliContext& context, CliArguments& args)
{
    bool scales = args.takeFlag("--scales");
    bool chords = args.takeFlag("--chords");
    std::optional<std::string> notes = args.take("--notes");
    std::optional<std::string> weightText = args.take("--weight");
    if (!args.finish())
        return CliUsage;
    if (scales == chords) {
        cliError("search needs either --scales or --chords");
        return CliUsage;
    }
    if (!notes) {
        cliError("search needs --notes NOTE,NOTE,...");
        return CliUsage;
    }
    unsigned long long weight = 75;
    if (weightText) {
        std::optional<unsigned long long> value = parseWeight(*weightText);
        if (!value) {
            cliError("--weight takes a whole number, not " + *weightText);
            return CliUsage;
        }
        weight = *value;
    }

    // As in the window: the search mode starts with nothing selected, then
    // the notes are marked.
    context.doc.setMode(scales ? ModeScaleSearch : ModeChordSearch);
    for (const std::string& name : splitNames(*notes)) {
        const KeyDef* key = context.app.keys.findKeyByName(name);
        if (!key) {
            cliError("unknown note: " + name);
            return CliUsage;
        }
        context.doc.selectNote(key->pitch);
    }

    SearchSession session;
    session.start(makeSearchRequest(context.app, scales ? SearchKind::Scales : SearchKind::Chords,
                                    weight));
    session.wait();
    SearchUpdate update = session.collect();
    const SearchResultList& results = session.results();
    for (int i = 0; i < results.size(); ++i) {
        std::string line;
        for (int column = 0; column < results.columnCount(); ++column)
            line += (column ? "\t" : "") + results.text(i, column);
        std::printf("%s\n", line.c_str());
    }
    std::printf("%s\n", update.status.value_or("").c_str());
    return CliOk;
}
