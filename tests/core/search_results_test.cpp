#include "search/SearchResultList.h"
#include "search_fixture.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// The chord rows of C, E and G at weight 1: 150-odd rows with many equal
// weights and texts.
std::vector<SearchRow> chordRows(SearchData& data)
{
    data.select({"C", "E", "G"});
    return data.run(SearchKind::Chords, 1).rows;
}

// Over a thousand rows of made-up chords: enough for the list to split its
// blocks.
std::vector<SearchRow> manyRows(SearchData& data)
{
    data.addDefinitions(150);
    data.select({"C", "E", "G", "B"});
    return data.run(SearchKind::Chords, 1).rows;
}

std::vector<int> shownIndexes(const SearchResultList& list)
{
    std::vector<int> indexes;
    for (int i = 0; i < list.size(); ++i)
        indexes.push_back(list.at(i).index);
    return indexes;
}

// Every neighbouring pair is in order: by the column's bytes in the list's
// direction, equal texts by the order found.
void expectOrdered(const SearchResultList& list)
{
    int column = list.sortColumn();
    for (int i = 1; i < list.size(); ++i) {
        const SearchRow& a = list.at(i - 1);
        const SearchRow& b = list.at(i);
        int c = std::strcmp(a.texts[column].c_str(), b.texts[column].c_str());
        if (!list.sortAscending())
            c = -c;
        ASSERT_TRUE(c < 0 || (c == 0 && a.index < b.index))
            << "position " << i << ": " << a.texts[column] << " / " << b.texts[column];
    }
}

} // namespace

TEST(SearchResults, RowsFromTheRunningSearchShowHighestWeightFirst)
{
    SearchData data;
    SearchResultList list(SearchKind::Chords);
    EXPECT_EQ(list.sortColumn(), -1);
    for (SearchRow& row : chordRows(data))
        list.add(std::move(row));
    EXPECT_EQ(list.sortColumn(), 3);
    EXPECT_FALSE(list.sortAscending());
    expectOrdered(list);
    EXPECT_EQ(list.text(0, 0), "C/B#/Dbb Major");
    EXPECT_EQ(list.text(0, 3), "100");
}

TEST(SearchResults, HeaderClicks)
{
    SearchData data;
    SearchResultList list(SearchKind::Chords);
    for (SearchRow& row : chordRows(data))
        list.add(std::move(row));
    struct Click {
        int column;
        bool ascending;
    };
    // The weight column is already the sort column (descending), so one
    // click makes it ascending and the next descending again; another column
    // starts ascending.
    const Click clicks[] = {{3, true}, {3, false}, {0, true}, {0, false}, {1, true}, {3, true}};
    for (const Click& click : clicks) {
        list.sortByColumn(click.column);
        EXPECT_EQ(list.sortColumn(), click.column);
        EXPECT_EQ(list.sortAscending(), click.ascending);
        expectOrdered(list);
    }
    list.sortByColumn(7);
    list.sortByColumn(-1);
    EXPECT_EQ(list.sortColumn(), 3) << "columns the list lacks are ignored";
}

TEST(SearchResults, ChordColumnPutsCSharpBeforeC)
{
    SearchData data;
    SearchResultList list(SearchKind::Chords);
    for (SearchRow& row : chordRows(data))
        list.add(std::move(row));
    list.sortByColumn(0);
    int lastCSharp = -1;
    int firstC = list.size();
    for (int i = 0; i < list.size(); ++i) {
        const std::string& text = list.text(i, 0);
        if (text.rfind("C#/Db/Bx ", 0) == 0)
            lastCSharp = i;
        if (text.rfind("C/B#/Dbb ", 0) == 0)
            firstC = std::min(firstC, i);
    }
    ASSERT_GE(lastCSharp, 0);
    ASSERT_LT(firstC, list.size());
    EXPECT_LT(lastCSharp, firstC);
    // Upper-case letters sort before lower-case ones: bytes, not words.
    EXPECT_EQ(list.text(0, 0).substr(0, 2), "A#");
}

TEST(SearchResults, TextsCompareAsUnsignedBytes)
{
    // Names from data files may be UTF-8: bytes above 127 come after every
    // ASCII letter. Texts of eight bytes or more share their start here.
    const std::vector<std::string> sorted = {"Abc",       "Abcdefgh",     "Abcdefgh Minor",
                                             "Abcdefghi", "Abcdefgh\xC3", "Zebra",
                                             "\xC3\x89tude"};
    std::vector<SearchRow> rows;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        rows.push_back(SearchRow{static_cast<int>(i), NoRecord, NoRecord, NoRecord, 50.0, {sorted[i], " 50"}});
    std::mt19937 random(1);
    std::shuffle(rows.begin(), rows.end(), random);
    SearchResultList list(SearchKind::Scales);
    for (SearchRow& row : rows)
        list.add(std::move(row));
    list.sortByColumn(0);
    std::vector<std::string> shown;
    for (int i = 0; i < list.size(); ++i)
        shown.push_back(list.text(i, 0));
    EXPECT_EQ(shown, sorted);
    list.sortByColumn(0);
    EXPECT_EQ(list.text(0, 0), "\xC3\x89tude");
    EXPECT_EQ(list.text(list.size() - 1, 0), "Abc");
}

TEST(SearchResults, OrderDoesNotDependOnArrivalOrReads)
{
    SearchData data;
    std::vector<SearchRow> rows = manyRows(data);
    ASSERT_GT(rows.size(), 1000u);
    SearchResultList inOrder(SearchKind::Chords);
    for (const SearchRow& row : rows)
        inOrder.add(row);
    expectOrdered(inOrder);

    std::mt19937 random(5);
    for (int round = 0; round < 5; ++round) {
        std::vector<SearchRow> shuffled = rows;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        SearchResultList list(SearchKind::Chords);
        for (std::size_t i = 0; i < shuffled.size(); ++i) {
            bool resorts = list.sortColumn() != 3 || list.sortAscending();
            int position = list.add(shuffled[i]);
            if (resorts)
                EXPECT_EQ(position, -1);
            else
                ASSERT_EQ(list.at(position).index, shuffled[i].index);
            // The window reads between additions, at any moment.
            if (random() % 200 == 0)
                expectOrdered(list);
            if (i == shuffled.size() / 2)
                list.sortByColumn(0); // a click while the search still runs
        }
        EXPECT_EQ(shownIndexes(list), shownIndexes(inOrder)) << "round " << round;
    }
}

TEST(SearchResults, NewRowOverridesTheChosenColumn)
{
    SearchData data;
    std::vector<SearchRow> rows = chordRows(data);
    SearchResultList list(SearchKind::Chords);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        list.add(rows[i]);
    list.sortByColumn(0);
    list.sortByColumn(0);
    list.add(rows.back());
    EXPECT_EQ(list.sortColumn(), 3);
    EXPECT_FALSE(list.sortAscending());
    expectOrdered(list);
}

TEST(SearchResults, PositionOfFindsARowAgainAfterASort)
{
    SearchData data;
    const std::vector<SearchRow> rows = manyRows(data);
    SearchResultList list(SearchKind::Chords);
    for (const SearchRow& row : rows)
        list.add(row);
    // Sorted by the chord text, a row comes after every row whose text
    // comes first in the list's direction and after equal texts found
    // before it.
    auto rank = [&rows](const SearchRow& row, bool ascending) {
        int before = 0;
        for (const SearchRow& other : rows) {
            int c = std::strcmp(other.texts[0].c_str(), row.texts[0].c_str());
            if (!ascending)
                c = -c;
            before += c < 0 || (c == 0 && other.index < row.index) ? 1 : 0;
        }
        return before;
    };
    // Each click on the chord column turns the direction, ascending first.
    bool ascending = true;
    for (std::size_t found : {std::size_t(0), std::size_t(10), std::size_t(700), rows.size() - 1}) {
        list.sortByColumn(0);
        const SearchRow& row = rows[found];
        EXPECT_EQ(list.positionOf(row.index), rank(row, ascending)) << row.texts[0];
        ascending = !ascending;
    }
    EXPECT_EQ(list.positionOf(100000), -1);
}

TEST(SearchResults, ResetEmptiesForAnotherKind)
{
    SearchData data;
    SearchResultList list(SearchKind::Chords);
    for (SearchRow& row : chordRows(data))
        list.add(std::move(row));
    list.reset(SearchKind::Scales);
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.sortColumn(), -1);
    EXPECT_TRUE(list.sortAscending());
    EXPECT_EQ(list.columnCount(), 2);

    data.select({"C", "E", "G"});
    for (SearchRow& row : data.run(SearchKind::Scales, 40).rows)
        list.add(std::move(row));
    EXPECT_EQ(list.sortColumn(), 1);
    expectOrdered(list);
    EXPECT_EQ(list.text(0, 1), " 60");
}

TEST(SearchResults, ColumnTitles)
{
    EXPECT_EQ(columnTitles(SearchKind::Scales), (std::vector<std::string>{"Scale", "Weight %"}));
    EXPECT_EQ(columnTitles(SearchKind::Chords),
              (std::vector<std::string>{"Chord", "Subtract", "Add", "Weight %"}));
    EXPECT_STREQ(searchTitle(SearchKind::Scales), "Scale Search");
    EXPECT_STREQ(searchTitle(SearchKind::Chords), "Chord Search");
}
