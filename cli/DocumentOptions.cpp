/*
 * Turns a command's options into the state of a FretboardDoc in two stages. read takes the texts,
 * checks what needs no data set and keeps the results in members; apply then looks the names up in
 * the loaded records and drives the document. The order inside apply matters: the instrument comes
 * before its tuning, the neck and the mode before the marks, and a voicing or position last.
 * Either stage stops at the first bad value with a message printed, so a failed apply can leave
 * the document partly changed.
 */
#include "cli/DocumentOptions.h"

#include "cli/CliOutput.h"
#include "cli/ListedNames.h"
#include "fingering/ScalePositions.h"
#include "fingering/Voicing.h"
#include "fretboard/FingeringCells.h"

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

void reportBadCell(const std::string& item, bool byFret, int frets)
{
    cliError("bad cell: " + item
             + (byFret ? " (give STRING:FRET, fret 0.." + std::to_string(frets) + ")"
                       : std::string(" (give STRING:COLUMN, column 0..12)")));
}

// Names go through findKey, so the different spellings of a key lead to one pitch. The first
// unknown name ends the loop, with the names before it already selected.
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
    // An option that was not given counts as success and leaves the document's current record in
    // place.
    if (!text)
        return true;
    // find answers a pointer, null for no match, so choose is handed a reference only when there
    // is a record.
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
        {"--fret-cells", "S:F,...",
         "grid cells to mark by fret: string index from 0 as --cells, fret 0 the open string up to --frets"},
    };
    for (const CliOption& option : NeckShownOptions::options())
        list.push_back(option);
    list.push_back({"--voicing", "FRETS",
                    "a voicing to show, the rest of the board dimmed: the frets from the low string up, counted "
                    "from the capo, as \"x32010\" or \"8-10-10-9-8-8\""});
    list.push_back({"--position", "SYSTEM:N",
                    "the scale's Nth position to show in Scales mode, the rest of the board dimmed: SYSTEM boxes, "
                    "3nps or caged, as \"boxes:3\""});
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
    // Stands unless --mode names another. It must be settled before readPosition runs, which
    // refuses a position outside Scales mode.
    mode_ = ModeScales;
    if (std::optional<std::string> mode = args.value("--mode")) {
        std::optional<int> named = modeNamed(*mode);
        // Where the search modes are not allowed, naming one is refused just like an unknown word,
        // and the message lists only the modes this command takes.
        if (!named || (isSearchMode(*named) && !searchModes_)) {
            cliError(std::string("--mode takes ")
                     + (searchModes_ ? "scales, chords, scale-search or chord-search" : "scales or chords")
                     + ", not " + *mode);
            return false;
        }
        mode_ = *named;
    }
    // Both cell options append to this one list, so it is emptied here and not in readCells, where
    // reading --fret-cells would drop the cells of --cells.
    cells_.clear();
    voicing_ = args.value("--voicing");
    // The neck goes first because readCells takes its highest fret and its capo from it. The chain
    // stops at the first failure.
    return neck_.read(args) && readCells(args, "--cells", false) && readCells(args, "--fret-cells", true)
           && readPosition(args);
}

bool DocumentOptions::readPosition(const ParsedArguments& args)
{
    position_.reset();
    const std::optional<std::string> given = args.value("--position");
    if (!given)
        return true;
    const std::size_t colon = given->find(':');
    // Without a colon the whole text is taken as the system and the number stays empty, so "boxes"
    // alone is refused, while "boxes:3" gives the system and 3.
    const std::optional<PositionSystem> system =
        positionSystemNamed(std::string_view(*given).substr(0, colon));
    const std::optional<int> number =
        colon == std::string::npos ? std::nullopt : numberIn(std::string_view(*given).substr(colon + 1));
    // Only the lower end of N can be checked here; how many positions there are depends on the
    // scale and the neck, so showFingering checks the upper end.
    if (!system || !number || *number < 1 || (mode_ != ModeScales)) {
        cliError("--position takes SYSTEM:N in Scales mode, SYSTEM boxes, 3nps or caged and N from 1, not " + *given);
        return false;
    }
    position_ = {*system, *number};
    return true;
}

bool DocumentOptions::readCells(const ParsedArguments& args, const char* option, bool byFret)
{
    const std::optional<std::string> cells = args.value(option);
    if (!cells)
        return true;
    // --cells counts the columns of the twelve-fret board, whatever the frets shown.
    const int highest = byFret ? neck_.neck().frets : Neck::DescribedFrets;
    for (const std::string& item : splitList(*cells)) {
        const std::size_t colon = item.find(':');
        std::optional<int> string = numberIn(std::string_view(item).substr(0, colon));
        std::optional<int> number =
            colon == std::string::npos ? std::nullopt : numberIn(std::string_view(item).substr(colon + 1));
        // The string index has no upper limit yet, because the instrument is not known until
        // apply, which makes that check.
        if (!string || !number || *string < 0 || *number < 0 || *number > highest) {
            reportBadCell(item, byFret, highest);
            return false;
        }
        // Both forms are kept as a fret from here on. A default Neck does the conversion so that a
        // column means the same whatever --frets and --capo say: column 2 is fret 3, and column 12
        // is fret 0, the open string.
        const int fret = byFret ? *number : Neck{}.fretOfColumn(*number);
        // Fret 0 is let through as the open string. With a capo at 3, frets 1 and 2 are refused
        // and fret 3 is accepted.
        if (fret != 0 && fret < neck_.neck().capo) {
            cliError("bad cell: " + item + " lies under the capo at fret " + std::to_string(neck_.neck().capo));
            return false;
        }
        cells_.push_back({item, *string, fret, byFret});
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
    // Read back from the document, since without --instrument it is the one already current. The
    // tuning lookup and the string check below depend on it.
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
    doc.setNeck(neck_.neck());
    doc.setMode(mode_);
    if (select_ && !selectNotes(doc, *select_))
        return false;
    for (const Cell& cell : cells_) {
        // String indexes count from 0, so a six-string instrument takes 0 to 5 and refuses 6.
        if (cell.string >= instrument->stringCount) {
            reportBadCell(cell.item, cell.byFret, doc.neck().frets);
            return false;
        }
        // At the capo the open string sounds the capo's fret.
        const Neck& neck = doc.neck();
        // With a capo at 3, fret 0 and fret 3 both ask for the column that sounds fret 3.
        doc.markCell(cell.string, neck.columnSounding(cell.fret == 0 ? neck.capo : cell.fret));
    }
    return showFingering(doc);
}

bool DocumentOptions::showFingering(FretboardDoc& doc) const
{
    const NeckStrings neck = boardNeck(doc);
    if (voicing_) {
        // The notation has to fit the number of strings, as "x32010" fits six. Its highest fret is
        // held against neck.frets, which like the voicing counts from the capo.
        const std::optional<Voicing> voicing = voicingFromNotation(*voicing_, neck.strings.size());
        if (!voicing || voicing->highestFret() > neck.frets) {
            cliError("bad voicing: " + *voicing_ + " (give a fret or x for each of the " + std::to_string(neck.strings.size())
                     + " strings from the low one, up to fret " + std::to_string(neck.frets) + ")");
            return false;
        }
        doc.showFingering(fingeringGrid(doc, voicingCells(*voicing, neck)));
    }
    // Handled after the voicing, so when both options are given the position is handed to the
    // document second.
    if (position_) {
        const auto [system, number] = *position_;
        const std::vector<ScalePosition> positions =
            scalePositions(neck, doc.currentKey()->pitch, *doc.currentScale(), system);
        // N counts from 1, so "boxes:3" takes positions[2]. An empty list refuses every N.
        if (number > int(positions.size())) {
            cliError("the scale has " + std::to_string(positions.size()) + " positions of that system, not "
                     + std::to_string(number));
            return false;
        }
        doc.showFingering(fingeringGrid(doc, positions[std::size_t(number - 1)].cells));
    }
    return true;
}
