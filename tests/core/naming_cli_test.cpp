/*
 * Runs the command line through runCli and checks how note names are written in English, German
 * and solfege, with or without flat and sharp signs. Each test has a temporary folder that it
 * passes to its runs, and compares exit status, output and error text. The naming options change
 * what is printed, while names typed as input keep their English meaning.
 */
#include "CliRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Splits the text at the separator and trims spaces and newlines from each piece, so "A / Gx /
// Bbb" gives A, Gx and Bbb. A piece with nothing else in it is dropped, so the list can be empty.
std::vector<std::string> words(const std::string& text, char separator)
{
    std::vector<std::string> list;
    std::stringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        const auto first = word.find_first_not_of(" \n");
        const auto last = word.find_last_not_of(" \n");
        if (first != std::string::npos)
            list.push_back(word.substr(first, last - first + 1));
    }
    return list;
}

} // namespace

TEST(NamingCli, EachCommandWritesTheNamesAsAsked)
{
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // German writes Bb as B and B as H. In the search case the notes go in as Bb,D,F and the chord
    // comes out as B Major.
    const Case cases[] = {
        {{"spell", "--key", "Bb", "--scale", "Major", "--names", "german"}, "B C D Es F G A\n"},
        {{"spell", "--key", "D", "--scale", "Major", "--names", "solfege"}, "Re Mi Fa# Sol La Si Do#\n"},
        {{"spell", "--key", "Bb", "--scale", "Minor", "--symbols", "on"},
         "B\u266D C D\u266D E\u266D F G\u266D A\u266D\n"},
        {{"spell", "--key", "F", "--scale", "Major", "--names", "english", "--symbols", "off"}, "F G A Bb C D E\n"},
        {{"search", "--chords", "--notes", "Bb,D,F", "--weight", "100", "--names", "german"},
         "B Major\tNone\tNone\t100\nSearch Complete. (1 from 456)\n"},
    };
    for (const Case& c : cases) {
        CliResult result = runCli(dir.path(), c.args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, c.out) << c.args[0] << " " << c.args.back();
    }
    CliResult chords = runCli(dir.path(), {"chords", "--key", "F", "--names", "german"});
    // The newline in front ties the match to the start of a line, so a longer chord name ending in
    // Minor cannot match.
    EXPECT_NE(chords.out.find("\nMinor (m): F As C\n"), std::string::npos) << chords.out;
    CliResult keys = runCli(dir.path(), {"keys", "--names", "german"});
    // rfind with position 0 can only match at the very start, so the result is 0 when the listing
    // begins with these three rows.
    EXPECT_EQ(keys.out.rfind("A / Gisis / Heses\nAis / B / Ceses\nH / Ces / Aisis\n", 0), 0u) << keys.out;
}

TEST(NamingCli, WrittenNamesReadBackAsTheirNotes)
{
    // Every name the keys listing writes as symbols or solfege is taken back
    // by --key as the same key, and an English name keeps its meaning.
    TempDir dir;
    // The list's element type is deduced from the first entry, which is why that one alone spells
    // it out.
    for (const std::vector<std::string>& naming :
         {std::vector<std::string>{"--symbols", "on"}, {"--names", "solfege"}, {"--names", "solfege", "--symbols", "on"}}) {
        std::vector<std::string> listing = {"keys"};
        listing.insert(listing.end(), naming.begin(), naming.end());
        const std::vector<std::string> english = words(runCli(dir.path(), {"keys"}).out, '\n');
        const std::vector<std::string> written = words(runCli(dir.path(), listing).out, '\n');
        // Rows are paired by index below, so both listings must have the same number of lines.
        ASSERT_EQ(written.size(), english.size());
        for (std::size_t k = 0; k < english.size(); ++k) {
            const std::vector<std::string> names = words(written[k], '/');
            // The expected scale comes from the first English name in the row. The other names
            // must give the same text, so the output depends on the key and not on the spelling
            // typed.
            const std::string expected =
                runCli(dir.path(), {"spell", "--key", words(english[k], '/').front(), "--scale", "Major"}).out;
            for (const std::string& name : names) {
                CliResult spelled = runCli(dir.path(), {"spell", "--key", name, "--scale", "Major"});
                EXPECT_EQ(spelled.status, 0) << name << ": " << spelled.err;
                EXPECT_EQ(spelled.out, expected) << name;
            }
        }
    }
    // Had B been read as the German name for Bb, the scale would come out as B C D Es F G A.
    EXPECT_EQ(runCli(dir.path(), {"spell", "--key", "B", "--scale", "Major", "--names", "german"}).out,
              "H Cis Dis E Fis Gis Ais\n")
        << "B typed is B, whatever the names printed";
    CliResult wrong = runCli(dir.path(), {"keys", "--names", "dutch"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--names takes english, german or solfege, not dutch"), std::string::npos);
}

TEST(NamingCli, RenderDrawsTheNamesAsAsked)
{
    TempDir dir;
    const std::string drawing = dir.path() + "board.svg";
    CliResult result = runCli(dir.path(), {"render", "-o", drawing, "--key", "Bb", "--scale", "Major", "--names",
                                           "german", "--display", "noteLabels=1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string svg = readFileBytes(drawing);
    // The closing tag ties this match to a text that ends in Es, as a marker's does; the band
    // holds the whole scale in one text and is matched by its brackets.
    EXPECT_NE(svg.find(">Es</text>"), std::string::npos) << "the markers";
    EXPECT_NE(svg.find("(B-C-D-Es-F-G-A)"), std::string::npos) << "the band";
    EXPECT_EQ(svg.find(">Eb</text>"), std::string::npos);
}
