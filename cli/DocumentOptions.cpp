#include "cli/DocumentOptions.h"

#include "cli/CliOutput.h"
#include "cli/ListedNames.h"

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

void reportBadCell(const std::string& item)
{
    cliError("bad cell: " + item + " (give STRING:COLUMN, column 0..12)");
}

bool selectNotes(FretboardDoc& doc, const std::string& list)
{
    for (const std::string& name : splitList(list)) {
        const KeyDef* key = findKey(doc.app().keys, name);
        if (!key) {
            cliError("unknown note: " + name);
            return false;
        }
        doc.selectNote(key->pitch);
    }
    return true;
}

// Looks a record up by the text an option gives and makes it current;
// prints what was not found.
template <typename Find, typename Choose>
bool chooseNamed(const std::optional<std::string>& text, const char* what, Find find, Choose choose)
{
    if (!text)
        return true;
    const auto* record = find(*text);
    if (!record) {
        cliError(std::string("unknown ") + what + ": " + *text);
        return false;
    }
    choose(*record);
    return true;
}

} // namespace

std::vector<CliOption> DocumentOptions::options() const
{
    std::vector<CliOption> list = {
        {"--mode", "MODE",
         searchModes_ ? "scales, chords, scale-search or chord-search (default scales)"
                      : "scales or chords (default scales)"},
        {"--instrument", "NAME", "the instrument, as \"Guitar\" or \"Guitar (6 String)\" (default the first)"},
        {"--tuning", "NAME",
         "a tuning of the instrument, as \"Standard\" or \"Standard (E-A-D-G-B-E)\" (default its first)"},
        {"--key", "NAME", "the key, by any of its names (default the first)"},
        {"--scale", "NAME", "the scale of the Scales mode (default the first)"},
        {"--chord", "NAME", "the chord of the Chords mode, as \"Major\", \"Major (M)\" or \"M\" (default the first)"},
        {"--cells", "S:C,...", "grid cells to mark: string index from 0, column 0..11 for frets 1..12, 12 the open string"},
    };
    if (searchModes_)
        list.push_back({"--select", "NOTE,...", "notes selected in a search mode"});
    return list;
}

bool DocumentOptions::read(const ParsedArguments& args)
{
    instrument_ = args.value("--instrument");
    tuning_ = args.value("--tuning");
    key_ = args.value("--key");
    scale_ = args.value("--scale");
    chord_ = args.value("--chord");
    select_ = args.value("--select");
    mode_ = ModeScales;
    if (std::optional<std::string> mode = args.value("--mode")) {
        std::optional<int> named = modeNamed(*mode);
        if (!named || (isSearchMode(*named) && !searchModes_)) {
            cliError(std::string("--mode takes ")
                     + (searchModes_ ? "scales, chords, scale-search or chord-search" : "scales or chords")
                     + ", not " + *mode);
            return false;
        }
        mode_ = *named;
    }
    cells_.clear();
    if (std::optional<std::string> cells = args.value("--cells")) {
        for (const std::string& item : splitList(*cells)) {
            const std::size_t colon = item.find(':');
            std::optional<int> string = numberIn(std::string_view(item).substr(0, colon));
            std::optional<int> column =
                colon == std::string::npos ? std::nullopt : numberIn(std::string_view(item).substr(colon + 1));
            if (!string || !column || *string < 0 || *column < 0 || *column > Neck::DescribedFrets) {
                reportBadCell(item);
                return false;
            }
            cells_.push_back({item, *string, *column});
        }
    }
    return true;
}

bool DocumentOptions::apply(CliContext& context) const
{
    FretboardApp& app = context.app;
    FretboardDoc& doc = context.doc;
    if (!chooseNamed(
            instrument_, "instrument", [&](const std::string& n) { return findInstrument(app.instruments, n); },
            [&](const InstrumentDef& instrument) { doc.chooseInstrument(instrument); }))
        return false;
    const InstrumentDef* instrument = doc.currentInstrument();
    if (!instrument) {
        cliError("there is no instrument");
        return false;
    }
    if (!chooseNamed(
            tuning_, "tuning", [&](const std::string& n) { return findTuning(*instrument, n); },
            [&](const TuningDef& tuning) { doc.chooseTuning(tuning); })
        || !chooseNamed(
            key_, "key", [&](const std::string& n) { return findKey(app.keys, n); },
            [&](const KeyDef& key) { doc.chooseKey(key); })
        || !chooseNamed(
            scale_, "scale", [&](const std::string& n) { return findScale(app.scales, n); },
            [&](const ScaleDef& scale) { doc.chooseScale(scale); })
        || !chooseNamed(
            chord_, "chord", [&](const std::string& n) { return findChord(app.chords, n); },
            [&](const ChordDef& chord) { doc.chooseChord(chord); }))
        return false;

    // Entering the mode clears the marks and respells the scale, as the Mode
    // commands do; the marks asked for come after.
    doc.setMode(mode_);
    if (select_ && !selectNotes(doc, *select_))
        return false;
    for (const Cell& cell : cells_) {
        if (cell.string >= instrument->stringCount) {
            reportBadCell(cell.item);
            return false;
        }
        doc.markCell(cell.string, cell.column);
    }
    return true;
}
