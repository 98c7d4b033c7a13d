#include "CliRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        list.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return list;
}

} // namespace

TEST(SearchCli, ChordSearchPrintsRowsInListOrderThenTheStatus)
{
    TempDir dir;
    CliResult result = runCli(dir.path(), {"search", "--chords", "--notes", "C,E,G"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Highest weight first; equal weights in the order found (keys from A,
    // then chords in file order).
    EXPECT_EQ(result.out,
              "C/B#/Dbb Major\tNone\tNone\t100\n"
              "A/Gx/Bbb Minor 7th\tNone\tA\t 75\n"
              "C/B#/Dbb 6th\tNone\tA\t 75\n"
              "C/B#/Dbb 7th\tNone\tA#\t 75\n"
              "C/B#/Dbb Major 7th\tNone\tB\t 75\n"
              "C/B#/Dbb Major add 9th\tNone\tD\t 75\n"
              "Search Complete. (6 from 192)\n");
}

TEST(SearchCli, ScaleSearchWithAWeight)
{
    TempDir dir;
    CliResult result = runCli(dir.path(), {"search", "--scales", "--notes", "C,E,G", "--weight", "42"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> out = lines(result.out);
    // Every key and scale of at most seven notes holding all of C, E and G:
    // 43 rows, then the status.
    ASSERT_EQ(out.size(), 44u);
    EXPECT_EQ(out[0], "A Pentatonic Minor\t 60");
    EXPECT_EQ(out[1], "C Pentatonic Major\t 60");
    EXPECT_NE(std::find(out.begin(), out.end(), "C Major\t 43"), out.end());
    EXPECT_EQ(out.back(), "Search Complete. (43 from 252)");

    CliResult stricter = runCli(dir.path(), {"search", "--scales", "--notes", "C,E,G", "--weight", "43"});
    EXPECT_EQ(stricter.out.find("C Major\t"), std::string::npos) << "42.857 does not reach 43";
}

TEST(SearchCli, SameResultsForEquivalentInput)
{
    TempDir dir;
    struct Pair {
        std::initializer_list<std::string> a;
        std::initializer_list<std::string> b;
    };
    const Pair pairs[] = {
        {{"search", "--chords", "--notes", "Bb,D,F"}, {"search", "--chords", "--notes", "A#,D,F"}},
        {{"search", "--scales", "--notes", "Bb,D,F", "--weight", "40"},
         {"search", "--weight", "40", "--notes", "F,Cbb,Ebb", "--scales"}},
        {{"search", "--chords", "--notes", "C", "--weight", "0"},
         {"search", "--chords", "--notes", "C", "--weight", "1"}},
        {{"search", "--scales", "--notes", "C,D,E,G,A", "--weight", "250"},
         {"search", "--scales", "--notes", "C,D,E,G,A", "--weight", "100"}},
    };
    for (const Pair& p : pairs) {
        CliResult a = runCli(dir.path(), p.a);
        CliResult b = runCli(dir.path(), p.b);
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_GT(lines(a.out).size(), 1u);
        EXPECT_EQ(a.out, b.out);
    }
}

TEST(SearchCli, NoNotes)
{
    TempDir dir;
    CliResult scales = runCli(dir.path(), {"search", "--scales", "--notes", ""});
    EXPECT_EQ(scales.status, 0) << scales.err;
    EXPECT_EQ(scales.out, "Preparing to search ...\n");
    CliResult chords = runCli(dir.path(), {"search", "--chords", "--notes", ""});
    EXPECT_EQ(chords.out, "Search Complete. (0 from 192)\n");
}

TEST(SearchCli, BadArgumentsAreUsageErrors)
{
    TempDir dir;
    const std::initializer_list<std::string> cases[] = {
        {"search", "--notes", "C"},
        {"search", "--scales", "--chords", "--notes", "C"},
        {"search", "--scales"},
        {"search", "--scales", "--notes", "C,H"},
        {"search", "--scales", "--notes", "C,,E"},
        {"search", "--scales", "--notes", "C", "--weight", "-5"},
        {"search", "--scales", "--notes", "C", "--weight", "half"},
        {"search", "--scales", "--notes", "C", "--weight"},
        {"search", "--scales", "--notes", "C", "--fast"},
    };
    for (const auto& args : cases) {
        CliResult result = runCli(dir.path(), args);
        std::string shown;
        for (const std::string& a : args)
            shown += a + " ";
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(lines(result.err).size(), 1u) << shown << result.err;
        EXPECT_EQ(result.err.rfind("koramund-cli: ", 0), 0u) << shown << result.err;
    }
}
