/*
 * Checks how a search turns selected notes into scores, rows and status texts, without threads or
 * a window. Notes are selected in the fixture's document, makeSearchRequest takes them up with a
 * kind and a weight, and the run fills a SearchLog with all it reports. The pitch sets and the
 * weight's limits are also tested on their own. A score is the matched share in percent, compared
 * unrounded with the threshold while the row shows it rounded.
 */
#include "support/BuiltInChords.h"
#include "search/SearchScore.h"
#include "search/SearchThreshold.h"
#include "search_fixture.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Lists the set in rising order from A as 0, whatever the root, so expected lists must be written
// in that order too.
std::vector<PitchClass> pitchList(const PitchSet& set)
{
    std::vector<PitchClass> list;
    for (PitchClass p = 0; p < 12; ++p) {
        if (set[p])
            list.push_back(p);
    }
    return list;
}

} // namespace

// Each step adds to the pitch before it, modulo 12: root 10 with 4, 3, 3 gives 10, 14 = 2, 17 = 5
// and 20 = 8. INT_MAX leaves 7, and the 1 after it makes 8; a plain int sum of the two would
// overflow, so the steps cannot just be added up first. No steps leave the root alone.
TEST(SearchScoring, DefinitionPitchesWrapAroundTheOctave)
{
    struct Case {
        PitchClass root;
        std::vector<int> steps;
        std::vector<PitchClass> pitches;
    };
    const Case cases[] = {
        {3, {4, 3}, {3, 7, 10}},                     // C major chord: C E G
        {3, {2, 2, 1, 2, 2, 2}, {0, 2, 3, 5, 7, 8, 10}}, // C major scale without its closing step
        {10, {4, 3, 3}, {2, 5, 8, 10}},              // G 7th: G B D F
        {0, {}, {0}},
        // Damaged data: steps below zero or beyond an octave still give pitch classes.
        {0, {-1, 25}, {0, 11}},
        {0, {INT_MAX, 1}, {0, 7, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pitchList(definitionPitches(c.root, c.steps.data(), static_cast<int>(c.steps.size()))),
                  c.pitches)
            << "root " << c.root;
    }
}

// The combinations the search dialog is known for, scored and written as
// the list shows them.
TEST(SearchScoring, KnownCombinations)
{
    struct Case {
        SearchKind kind;
        std::vector<std::string> notes;
        unsigned weight;
        const char* rowText;
        bool listed;
        const char* weightText;
        const char* subtract;
        const char* add;
    };
    // Subtract names a selected note the chord lacks, and add the chord's notes that are not
    // selected. Db and F are two of the three notes of C# Augmented, so 67 with A to add. C and E
    // share no note with it, and a score of 0 is not listed even at weight 1.
    const Case cases[] = {
        {SearchKind::Chords, {"C", "E", "G"}, 75, "C/B#/Dbb Major", true, "100", "None", "None"},
        {SearchKind::Chords, {"C", "E", "G"}, 100, "C/B#/Dbb Major", true, "100", "None", "None"},
        // Only the first three selected notes (A, C, E) are tested against
        // a three-note chord; G is never counted: 2 x 1/4.
        {SearchKind::Chords, {"A", "C", "E", "G"}, 1, "C/B#/Dbb Major", true, " 50", "A", "None"},
        {SearchKind::Chords, {"A", "C", "E", "G"}, 75, "C/B#/Dbb Major", false, "", "", ""},
        {SearchKind::Chords, {"A", "C", "E", "G"}, 100, "A/Gx/Bbb Minor 7th", true, "100", "None", "None"},
        {SearchKind::Chords, {"C", "E"}, 1, "C#/Db/Bx Augmented", false, "", "", ""},
        {SearchKind::Chords, {"Db", "F"}, 1, "C#/Db/Bx Augmented", true, " 67", "None", "A"},
        // 3/7 of the Major scale: 42.857.. shows as " 43" but only reaches
        // a threshold of 42.
        {SearchKind::Scales, {"C", "E", "G"}, 42, "C Major", true, " 43", "", ""},
        {SearchKind::Scales, {"C", "E", "G"}, 43, "C Major", false, "", "", ""},
        // Six sixths add up to just under one: the row shows "100" and is
        // listed at a threshold of 100 all the same.
        {SearchKind::Scales, {"C", "D", "E", "F#", "G#", "A#"}, 100, "C Whole Tone", true, "100", "", ""},
        {SearchKind::Scales, {"C", "D", "E", "F", "G", "A", "B"}, 100, "C Major", true, "100", "", ""},
        {SearchKind::Scales, {"C", "D", "E", "F#", "G#", "A#"}, 99, "C Whole Tone", true, "100", "", ""},
        {SearchKind::Scales, {"C", "E", "G"}, 100, "A Pentatonic Minor", false, "", "", ""},
        {SearchKind::Scales, {"C", "D", "E", "G", "A"}, 100, "A Pentatonic Minor", true, "100", "", ""},
    };
    SearchData data;
    for (const Case& c : cases) {
        data.select(c.notes);
        SearchLog log = data.run(c.kind, c.weight);
        // The row lives in log, so log has to stay until the last check of the case.
        const SearchRow* row = log.find(c.rowText);
        SCOPED_TRACE(std::string(c.rowText) + " at weight " + std::to_string(c.weight));
        ASSERT_EQ(row != nullptr, c.listed);
        if (!row)
            continue;
        EXPECT_EQ(row->weightText(), c.weightText);
        // The row's key is looked up in the data, and its first name must begin the row's text: C
        // for "C/B#/Dbb Major".
        const std::string& key = data.app.keys.find(row->key)->firstName();
        EXPECT_EQ(key, std::string(c.rowText).substr(0, key.size()));
        if (c.kind == SearchKind::Chords) {
            // Stops here on a wrong count, since the next lines read the second and third text.
            ASSERT_EQ(row->texts.size(), 4u);
            EXPECT_EQ(row->texts[1], c.subtract);
            EXPECT_EQ(row->texts[2], c.add);
            EXPECT_NE(data.app.chords.find(row->chord), nullptr);
        } else {
            ASSERT_EQ(row->texts.size(), 2u);
            EXPECT_NE(data.app.scales.find(row->scale), nullptr);
        }
    }
}

// Bb 7th is Bb, D, F and Ab. With A# and D selected, the two missing notes are joined as F/Ab, the
// flat following from the root Bb, although the note was selected as A#.
TEST(SearchScoring, AutoNamingSpellsTheAddColumnFromTheChordsRoot)
{
    struct Case {
        std::vector<std::string> notes;
        const char* rowText;
        const char* subtract;
        const char* add;
    };
    const Case cases[] = {
        {{"C", "E", "G"}, "C 7th", "None", "Bb"},
        {{"A#", "D"}, "Bb 7th", "None", "F/Ab"},
        // Notes outside the chord keep their sharp names.
        {{"C", "D#", "G"}, "C Major", "D#", "E"},
    };
    SearchData data;
    data.app.preferences.values.autoNoteNaming = 1;
    for (const Case& c : cases) {
        data.select(c.notes);
        SearchLog log = data.run(SearchKind::Chords, 1);
        const SearchRow* row = log.find(c.rowText);
        ASSERT_NE(row, nullptr) << c.rowText;
        EXPECT_EQ(row->texts[1], c.subtract) << c.rowText;
        EXPECT_EQ(row->texts[2], c.add) << c.rowText;
    }
    data.app.preferences.values.autoNoteNaming = 0;
    data.select({"C", "E", "G"});
    // The log is a temporary that lasts to the end of this statement, long enough for the pointer
    // find returns.
    EXPECT_EQ(data.run(SearchKind::Chords, 1).find("C/B#/Dbb 7th")->texts[2], "A#");
}

TEST(SearchScoring, ExactWeights)
{
    SearchData data;
    data.select({"C", "E", "G"});
    SearchLog scales = data.run(SearchKind::Scales, 1);
    double seventh = 1.0 / 7;
    // Added up one by one as the score is, since this is an exact comparison and 3.0 / 7 may round
    // differently.
    EXPECT_EQ(scales.find("C Major")->score, (seventh + seventh + seventh) * 100);
    data.select({"C", "D", "E", "F#", "G#", "A#"});
    SearchLog whole = data.run(SearchKind::Scales, 1);
    // A full match cannot be told by score == 100: six times 1.0 / 6 adds up to slightly less than
    // 1, while three thirds give exactly 1.
    EXPECT_LT(whole.find("C Whole Tone")->score, 100.0);
    EXPECT_TRUE(whole.find("C Whole Tone")->isFullMatch());

    data.select({"C", "E", "G"});
    SearchLog chords = data.run(SearchKind::Chords, 1);
    EXPECT_EQ(chords.find("C/B#/Dbb Major")->score, 100.0);
    EXPECT_TRUE(chords.find("C/B#/Dbb Major")->isFullMatch());
    EXPECT_FALSE(chords.find("A/Gx/Bbb Minor 7th")->isFullMatch());
}

TEST(SearchScoring, WeightIsClampedAndReadAsDigits)
{
    struct Case {
        unsigned long long weight;
        unsigned threshold;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{75, 75}, Case{100, 100}, Case{101, 100},
                          Case{250, 100}, Case{~0ull, 100}})
        EXPECT_EQ(clampThreshold(c.weight), c.threshold) << c.weight;

    EXPECT_EQ(parseWeight("0"), 0u);
    EXPECT_EQ(parseWeight("250"), 250u);
    EXPECT_EQ(parseWeight("007"), 7u);
    // Too many digits for 64 bits are still a valid weight, not a parse error, and end up at 100
    // like other large ones.
    EXPECT_EQ(clampThreshold(*parseWeight("999999999999999999999999999")), 100u);
    for (const char* bad : {"", "-1", "7a", " 5", "+5", "1.5"})
        EXPECT_FALSE(parseWeight(bad).has_value()) << bad;
}

TEST(SearchScoring, WeightZeroListsAsOneAndAboveHundredAsHundred)
{
    SearchData data;
    data.select({"C"});
    // Joins name and weight row by row, so that comparing two lists also compares their order.
    auto texts = [](const SearchLog& log) {
        std::vector<std::string> list;
        for (const SearchRow& row : log.rows)
            list.push_back(row.texts.front() + "|" + row.weightText());
        return list;
    };
    SearchLog zero = data.run(SearchKind::Chords, 0);
    EXPECT_EQ(texts(zero), texts(data.run(SearchKind::Chords, 1)));
    // Chords without C score 0 and are left out.
    EXPECT_LT(zero.rows.size(), std::size_t(ChordSearchCombinations));
    EXPECT_FALSE(zero.rows.empty());

    data.select({"C", "E", "G"});
    SearchLog high = data.run(SearchKind::Chords, 250);
    EXPECT_EQ(texts(high), texts(data.run(SearchKind::Chords, 100)));
    // At 100 a chord must have exactly the selected notes; C 7th, with a fourth note, stops at 75.
    ASSERT_EQ(high.rows.size(), 1u);
    EXPECT_EQ(high.rows[0].texts[0], "C/B#/Dbb Major");
}

TEST(SearchScoring, CompletionCountsRowsAndCombinations)
{
    SearchData data;
    data.select({"C", "E", "G"});
    SearchLog scales = data.run(SearchKind::Scales, 42);
    // The figures below depend on this count: 12 keys by 21 scales make 252.
    ASSERT_EQ(data.app.scales.size(), 21);
    // A row for every key and scale of at most seven notes that holds all of
    // C, E and G (3/7 is the least that reaches 42 %): 43 of them.
    EXPECT_EQ(scales.rows.size(), 43u);
    EXPECT_EQ(scales.statuses.back(), "Search Complete. (43 from 252)");
    EXPECT_EQ(scales.progress.front(), std::make_pair(0, 252));
    EXPECT_EQ(scales.progress.back(), std::make_pair(252, 252));
    // One report before the first combination and one after each of the 252.
    EXPECT_EQ(scales.progress.size(), 253u);
    EXPECT_EQ(scales.finished, 1);

    SearchLog chords = data.run(SearchKind::Chords, 75);
    EXPECT_EQ(chords.statuses.back(), "Search Complete. (7 from " + std::to_string(ChordSearchCombinations) + ")");
    // The chord search's bar runs to the last combination, without a step after it.
    const int last = ChordSearchCombinations - 1;
    EXPECT_EQ(chords.progress.front(), std::make_pair(0, last));
    EXPECT_EQ(chords.progress.back(), std::make_pair(last, last));
    EXPECT_EQ(chords.progress.size(), std::size_t(ChordSearchCombinations));

    // A row's index is its place in the order found, counted from 0 without gaps; the result list
    // uses it to order rows with equal texts.
    for (const SearchLog* log : {&scales, &chords}) {
        for (std::size_t i = 0; i < log->rows.size(); ++i)
            EXPECT_EQ(log->rows[i].index, static_cast<int>(i));
    }
}

// With a single scale there are 14 statuses: the opening one, one for each of the 12 keys from A
// to G#, and the closing one. C# is four keys after A, so it stands at 1 + 4 = 5. One note of
// seven is about 14 percent, short of 75, hence no rows.
TEST(SearchScoring, StatusNamesEachCombinationByTheKeysFirstName)
{
    SearchData data;
    data.select({"C#"});
    SearchRequest request = makeSearchRequest(data.app, SearchKind::Scales, 75);
    request.scales = {data.scale("Major")};
    SearchLog log = SearchData::run(request);
    ASSERT_EQ(log.statuses.size(), 14u);
    EXPECT_EQ(log.statuses[0], "Preparing to search ...");
    EXPECT_EQ(log.statuses[1], "Searching A Major ...");
    EXPECT_EQ(log.statuses[5], "Searching C# Major ...");
    EXPECT_EQ(log.statuses[12], "Searching G# Major ...");
    EXPECT_EQ(log.statuses[13], "Search Complete. (0 from 12)");
}

// The scale search gives up after its opening status and first progress report, the chord search
// goes on to its closing status, and both still call finished once.
TEST(SearchScoring, NothingSelected)
{
    SearchData data;
    data.select({});
    SearchLog scales = data.run(SearchKind::Scales, 1);
    EXPECT_TRUE(scales.rows.empty());
    EXPECT_EQ(scales.statuses, std::vector<std::string>{"Preparing to search ..."});
    EXPECT_EQ(scales.progress, (std::vector<std::pair<int, int>>{{0, 252}}));
    EXPECT_EQ(scales.finished, 1);

    SearchLog chords = data.run(SearchKind::Chords, 1);
    EXPECT_TRUE(chords.rows.empty());
    EXPECT_EQ(chords.statuses.back(), "Search Complete. (0 from " + std::to_string(ChordSearchCombinations) + ")");
    EXPECT_EQ(chords.finished, 1);
}

// With nothing to combine, the bar is reported once as 0 of 0. That holds for chords too, whose
// bar otherwise ends at the count less one, which would be -1 here.
TEST(SearchScoring, EmptyDefinitionListsFinishAtOnce)
{
    SearchData data;
    data.select({"C"});
    for (SearchKind kind : {SearchKind::Scales, SearchKind::Chords}) {
        SearchRequest request = makeSearchRequest(data.app, kind, 75);
        request.scales.clear();
        request.chords.clear();
        SearchLog log = SearchData::run(request);
        EXPECT_TRUE(log.rows.empty());
        EXPECT_EQ(log.statuses.back(), "Search Complete. (0 from 0)");
        EXPECT_EQ(log.progress, (std::vector<std::pair<int, int>>{{0, 0}}));
        EXPECT_EQ(log.finished, 1);
    }
}

// A stopped search still sends its opening status but does not call finished, so finished tells a
// completed run from a cancelled one. The searches are called directly because SearchData::run
// takes no stop token.
TEST(SearchScoring, CancelledBeforeItStartsReportsNoRows)
{
    SearchData data;
    data.select({"C", "E", "G"});
    std::stop_source stop;
    stop.request_stop();
    for (SearchKind kind : {SearchKind::Scales, SearchKind::Chords}) {
        SearchLog log;
        SearchRequest request = makeSearchRequest(data.app, kind, 1);
        if (kind == SearchKind::Scales)
            runScaleSearch(request, log.callbacks(), stop.get_token());
        else
            runChordSearch(request, log.callbacks(), stop.get_token());
        EXPECT_TRUE(log.rows.empty());
        EXPECT_EQ(log.finished, 0);
        EXPECT_EQ(log.statuses, std::vector<std::string>{"Preparing to search ..."});
    }
}
