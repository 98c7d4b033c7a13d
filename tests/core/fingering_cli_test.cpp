// koramund-cli voicings and positions: the rows a script reads, their
// filters, and the arguments they refuse.
#include "CliRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// A closing newline adds no entry, but an empty line in the middle is kept as an empty string, so
// row counts include blank separators.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        list.push_back(line);
    return list;
}

// Without a space, find returns npos and substr gives the whole line, so a row of one note still
// has a first word.
std::string firstWord(const std::string& line)
{
    return line.substr(0, line.find(' '));
}

} // namespace

TEST(FingeringCli, VoicingsPrintTheNotationThenTheNotes)
{
    TempDir dir;
    CliResult all = runCli(dir.path(), {"voicings", "--chord", "Major", "--key", "C"});
    ASSERT_EQ(all.status, 0) << all.err;
    const std::vector<std::string> rows = lines(all.out);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "x32010  C E G C E"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "8-10-10-9-8-8  C G C E G C"), rows.end())
        << "the E shape barre at the eighth fret lies on a neck of twelve frets";

    CliResult inversions = runCli(dir.path(), {"voicings", "--chord", "M", "--key", "C", "--bass", "E"});
    ASSERT_EQ(inversions.status, 0) << inversions.err;
    ASSERT_FALSE(inversions.out.empty());
    for (const std::string& row : lines(inversions.out)) {
        // Two spaces part the notation from the notes. The notes run from the lowest string up, so
        // the first one is the bass.
        const std::string notes = row.substr(row.find("  ") + 2);
        EXPECT_EQ(firstWord(notes), "E") << row;
    }

    CliResult mandolin = runCli(dir.path(), {"voicings", "--chord", "Major", "--key", "C", "--instrument",
                                             "Mandolin", "--span", "4"});
    // Over the strings G, D, A and E, the frets 0, 2, 3 and 0 give G, E, C and E. The closing
    // newline ties the match to the end of a row.
    EXPECT_NE(mandolin.out.find("0230  G E C E\n"), std::string::npos) << mandolin.out;

    CliResult longNeck = runCli(dir.path(), {"voicings", "--chord", "Major", "--key", "C", "--frets", "24"});
    EXPECT_GT(lines(longNeck.out).size(), rows.size());
    // This is the eighth-fret barre from above moved up an octave: 8, 10 and 9 plus twelve are 20,
    // 22 and 21. The newline in front makes the match start a row.
    EXPECT_NE(longNeck.out.find("\n20-22-22-21-20-20  "), std::string::npos);
}

TEST(FingeringCli, PositionsPrintAParagraphEach)
{
    TempDir dir;
    CliResult result = runCli(dir.path(), {"positions", "--scale", "Major", "--key", "C", "--system", "3nps",
                                           "--frets", "24"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = lines(result.out);
    // Seven positions of three rows each, a title, the cells and a blank line, with no blank after
    // the last: 7 * 3 - 1 = 20.
    ASSERT_EQ(rows.size(), 7u * 3 - 1);
    EXPECT_EQ(rows[0], "3 Notes 1 (frets 0-5)");
    // Each cell is string:fret, with string 5 the lowest and 0 the highest, so 5:0 5:1 5:3 are E,
    // F and G on the low E string.
    EXPECT_EQ(rows[1], "5:0 5:1 5:3 4:0 4:2 4:3 3:0 3:2 3:3 2:0 2:2 2:4 1:1 1:3 1:5 0:1 0:3 0:5");
    EXPECT_EQ(rows[2], "");

    CliResult caged = runCli(dir.path(), {"positions", "--scale", "Major", "--key", "G", "--system", "caged"});
    ASSERT_EQ(caged.status, 0) << caged.err;
    EXPECT_EQ(lines(caged.out)[0], "G Shape (frets 0-3)") << "the open G chord's shape";

    CliResult dropD = runCli(dir.path(), {"positions", "--scale", "Major", "--key", "C", "--system", "caged",
                                          "--tuning", "Drop D"});
    // The arguments are well formed but the tuning does not fit the system, so the status is 1 and
    // not the 2 of a usage error.
    EXPECT_EQ(dropD.status, 1);
    EXPECT_EQ(dropD.out, "");
    EXPECT_NE(dropD.err.find("standard tuning"), std::string::npos) << dropD.err;
}

TEST(FingeringCli, BadArgumentsAreUsageErrors)
{
    TempDir dir;
    // Spans 2 and 7 and necks of 11 and 25 frets lie outside the accepted ranges. Positions count
    // from one, so boxes:0 fails, and boxes:6 fails because the minor pentatonic has five boxes. A
    // voicing needs an entry for each string: x3201 has five for six strings.
    const std::initializer_list<std::string> cases[] = {
        {"voicings", "--key", "C"},
        {"voicings", "--chord", "Major"},
        {"voicings", "--chord", "Major", "--key", "C", "--span", "2"},
        {"voicings", "--chord", "Major", "--key", "C", "--span", "7"},
        {"voicings", "--chord", "Major", "--key", "C", "--frets", "25"},
        {"voicings", "--chord", "Major", "--key", "H"},
        {"voicings", "--chord", "Nonesuch", "--key", "C"},
        {"voicings", "--chord", "Major", "--key", "C", "--bass", "H"},
        {"voicings", "--chord", "Major", "--key", "C", "--instrument", "Banjo"},
        {"positions", "--scale", "Major", "--key", "C"},
        {"positions", "--scale", "Major", "--key", "C", "--system", "shapes"},
        {"positions", "--scale", "Major", "--system", "boxes"},
        {"positions", "--scale", "Nonesuch", "--key", "C", "--system", "boxes"},
        {"positions", "--scale", "Major", "--key", "C", "--system", "boxes", "--frets", "11"},
        {"play", "ascending", "--position", "boxes:0", "--midi-log", "/dev/null"},
        {"play", "ascending", "--position", "shapes:1", "--midi-log", "/dev/null"},
        {"play", "pluck", "--mode", "chords", "--position", "boxes:1", "--midi-log", "/dev/null"},
        {"play", "pluck", "--mode", "chords", "--voicing", "x3201", "--midi-log", "/dev/null"},
        {"play", "pluck", "--mode", "chords", "--voicing", "x-32-0-1-0-x", "--midi-log", "/dev/null"},
        {"play", "pluck", "--mode", "chords", "--voicing", "x3201y", "--midi-log", "/dev/null"},
        {"play", "ascending", "--key", "A", "--scale", "Pentatonic Minor", "--position", "boxes:6", "--midi-log",
         "/dev/null"},
    };
    for (const auto& args : cases) {
        CliResult result = runCli(dir.path(), args);
        std::string shown;
        for (const std::string& a : args)
            shown += a + " ";
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(lines(result.err).size(), 1u) << shown << result.err;
    }
}
