/*
 * Sorts a command's words, in one pass from left to right, into option and value pairs and plain
 * operands, and answers lookups by searching those pairs in the order given. Parsing stops at the
 * first mistake with a message, so a result exists only when every word was accepted. The number
 * and list helpers work on single texts and keep no state.
 */
#include "cli/CliArguments.h"

#include <algorithm>
#include <charconv>

namespace {

const CliOption HelpOption = {"--help", nullptr, "prints this text"};

bool isOptionWord(const std::string& word)
{
    // A lone "-" is a plain word, while "-5" counts as an option unless it follows an option that
    // takes a value.
    return word.size() > 1 && word.front() == '-';
}

} // namespace

std::optional<std::string> ParsedArguments::value(std::string_view name) const
{
    for (const auto& [option, value] : given_) {
        if (option == name)
            return value;
    }
    return std::nullopt;
}

std::vector<std::string> ParsedArguments::values(std::string_view name) const
{
    std::vector<std::string> all;
    for (const auto& [option, value] : given_) {
        if (option == name)
            all.push_back(value);
    }
    return all;
}

bool ParsedArguments::flag(std::string_view name) const
{
    return value(name).has_value();
}

std::optional<ParsedArguments> parseArguments(std::span<const CliOption> options, std::span<const std::string> args,
                                              std::size_t maxOperands, std::string& error)
{
    ParsedArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!isOptionWord(word)) {
            if (parsed.operands_.size() == maxOperands) {
                error = "unexpected argument: " + word;
                return std::nullopt;
            }
            parsed.operands_.push_back(word);
            continue;
        }
        auto known = std::find_if(options.begin(), options.end(),
                                  [&](const CliOption& option) { return word == option.name; });
        // An unknown word falls back to HelpOption, so the comparison below lets --help through
        // and rejects anything else.
        const CliOption& option = known != options.end() ? *known : HelpOption;
        if (word != option.name) {
            error = "unknown option: " + word;
            return std::nullopt;
        }
        // Flags are stored with an empty value, so this lookup finds a repeated flag too.
        if (!option.repeatable && parsed.value(word)) {
            error = word + " given twice";
            return std::nullopt;
        }
        if (!option.value) {
            parsed.given_.emplace_back(word, std::string());
            continue;
        }
        if (i + 1 == args.size()) {
            error = "missing value for " + word;
            return std::nullopt;
        }
        parsed.given_.emplace_back(word, args[++i]);
    }
    return parsed;
}

std::optional<int> numberIn(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops before the x and is refused here; an empty text, "+5" and a number too large for
    // int give an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> items;
    if (list.empty())
        return items;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = list.find(',', start);
        // Without a further comma the count is larger than what is left, and substr cuts it to the
        // end. "a,,b" gives "a", "" and "b"; "a," gives "a" and "".
        items.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}
