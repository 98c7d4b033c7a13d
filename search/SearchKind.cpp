/*
 * Supplies the window title and the column headers; each header list must have as many entries as
 * columnCount() gives, with the weight last.
 */
#include "search/SearchKind.h"

const char* searchTitle(SearchKind kind)
{
    return kind == SearchKind::Scales ? "Scale Search" : "Chord Search";
}

const std::vector<std::string>& columnTitles(SearchKind kind)
{
    static const std::vector<std::string> scaleTitles = {"Scale", "Weight %"};
    static const std::vector<std::string> chordTitles = {"Chord", "Subtract", "Add", "Weight %"};
    return kind == SearchKind::Scales ? scaleTitles : chordTitles;
}
