#include "search/SearchTexts.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// A text as "%s" writes it: up to its first zero byte.
std::string_view asC(const std::string& text)
{
    return std::string_view(text.c_str());
}

} // namespace

std::string searchingText(const KeyDef& key, const std::string& definitionName)
{
    // Built by concatenation rather than formatting: it is made once for
    // every combination tried.
    std::string text = "Searching ";
    text += asC(key.firstName());
    text += ' ';
    text += asC(definitionName);
    text += " ...";
    return text;
}

std::string completeText(int rows, int combinations)
{
    char text[64];
    std::snprintf(text, sizeof text, "Search Complete. (%d from %d)", rows, combinations);
    return text;
}

std::string weightText(double score)
{
    // As "%3d" writes it, without a formatter: it is made for every row.
    constexpr int Width = 3;
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(score + 0.5)).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    std::string text(length < Width ? Width - length : 0, ' ');
    text.append(digits, length);
    return text;
}

std::string rowText(const std::string& rootName, const std::string& definitionName)
{
    const std::string_view root = asC(rootName);
    const std::string_view definition = asC(definitionName);
    std::string text;
    text.reserve(root.size() + 1 + definition.size());
    text += root;
    text += ' ';
    text += definition;
    return text;
}

std::string chordRowText(const KeyDef& key, const ChordDef& chord)
{
    std::string text;
    for (std::size_t i = 0; i < key.names.size(); ++i) {
        if (i > 0)
            text += '/';
        text += asC(key.names[i]);
    }
    text += ' ';
    text += asC(chord.name);
    return text;
}
