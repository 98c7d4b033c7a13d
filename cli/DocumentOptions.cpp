#include "cli/DocumentOptions.h"

#include <charconv>
#include <sstream>

namespace {

std::optional<int> modeNamed(const std::string& name)
{
    if (name == "scales")
        return ModeScales;
    if (name == "chords")
        return ModeChords;
    if (name == "scale-search")
        return ModeScaleSearch;
    if (name == "chord-search")
        return ModeChordSearch;
    return std::nullopt;
}

// "S:C,S:C,...": string index and column 0..12 of each cell to mark.
bool markCells(FretboardDoc& doc, const std::string& list)
{
    for (const std::string& item : splitList(list)) {
        const std::size_t colon = item.find(':');
        std::optional<int> string = numberIn(std::string_view(item).substr(0, colon));
        std::optional<int> column =
            colon == std::string::npos ? std::nullopt : numberIn(std::string_view(item).substr(colon + 1));
        if (!string || !column || *string < 0 || *string >= doc.currentInstrument()->stringCount
            || *column < 0 || *column > FretboardDoc::OpenColumn) {
            cliError("bad cell: " + item + " (give STRING:COLUMN, column 0..12)");
            return false;
        }
        doc.markCell(*string, *column);
    }
    return true;
}

bool selectNotes(FretboardDoc& doc, const std::string& list)
{
    for (const std::string& name : splitList(list)) {
        const KeyDef* key = doc.app().keys.findKeyByName(name);
        if (!key) {
            cliError("unknown note: " + name);
            return false;
        }
        doc.selectNote(key->pitch);
    }
    return true;
}

// Looks a record up by the name an option gives and makes it current;
// prints what was not found.
template <typename Find, typename Choose>
bool chooseNamed(const std::optional<std::string>& name, const char* what, Find find, Choose choose)
{
    if (!name)
        return true;
    const auto* record = find(*name);
    if (!record) {
        cliError(std::string("unknown ") + what + ": " + *name);
        return false;
    }
    choose(*record);
    return true;
}

} // namespace

DocumentOptions DocumentOptions::take(CliArguments& args)
{
    DocumentOptions options;
    options.instrument = args.take("--instrument");
    options.tuning = args.take("--tuning");
    options.mode = args.take("--mode");
    options.key = args.take("--key");
    options.scale = args.take("--scale");
    options.chord = args.take("--chord");
    options.select = args.take("--select");
    options.cells = args.take("--cells");
    return options;
}

bool applyDocumentOptions(CliContext& context, const DocumentOptions& options, bool searchModesAllowed)
{
    FretboardApp& app = context.app;
    FretboardDoc& doc = context.doc;
    if (!chooseNamed(
            options.instrument, "instrument", [&](const std::string& n) { return app.instruments.findByName(n); },
            [&](const InstrumentDef& instrument) { doc.chooseInstrument(instrument); }))
        return false;
    const InstrumentDef* instrument = doc.currentInstrument();
    if (!instrument) {
        cliError("there is no instrument");
        return false;
    }
    if (!chooseNamed(
            options.tuning, "tuning", [&](const std::string& n) { return instrument->findTuning(n); },
            [&](const TuningDef& tuning) { doc.chooseTuning(tuning); })
        || !chooseNamed(
            options.key, "key", [&](const std::string& n) { return app.keys.findKeyByName(n); },
            [&](const KeyDef& key) { doc.chooseKey(key); })
        || !chooseNamed(
            options.scale, "scale", [&](const std::string& n) { return app.scales.findByName(n); },
            [&](const ScaleDef& scale) { doc.chooseScale(scale); })
        || !chooseNamed(
            options.chord, "chord", [&](const std::string& n) { return app.chords.findByName(n); },
            [&](const ChordDef& chord) { doc.chooseChord(chord); }))
        return false;

    int mode = ModeScales;
    if (options.mode) {
        std::optional<int> named = modeNamed(*options.mode);
        if (!named || (isSearchMode(*named) && !searchModesAllowed)) {
            cliError(std::string("--mode takes ")
                     + (searchModesAllowed ? "scales, chords, scale-search or chord-search" : "scales or chords")
                     + ", not " + *options.mode);
            return false;
        }
        mode = *named;
    }
    // Entering the mode clears the marks and respells the scale, as the Mode
    // commands do; the marks asked for come after.
    doc.setMode(mode);
    if (options.select && !selectNotes(doc, *options.select))
        return false;
    return !options.cells || markCells(doc, *options.cells);
}

std::optional<int> numberIn(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> items;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        items.push_back(item);
    return items;
}
