#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Exit statuses of koramund-cli.
enum CliStatus { CliOk = 0, CliFailed = 1, CliUsage = 2 };

// One option of a command, as its --help lists it.
struct CliOption {
    const char* name;  // "--key", "-o"
    const char* value; // what follows it ("NAME"); nullptr for a flag
    const char* help;  // one line, with the values allowed and the default
    bool repeatable = false;
};

// A command's arguments, read against its options.
class ParsedArguments {
public:
    // The value given for the option; none when absent.
    std::optional<std::string> value(std::string_view name) const;
    // Every value given for a repeatable option, in order.
    std::vector<std::string> values(std::string_view name) const;
    bool flag(std::string_view name) const;
    // The plain words (a sub-command such as play's request).
    const std::vector<std::string>& operands() const { return operands_; }

private:
    friend std::optional<ParsedArguments> parseArguments(std::span<const CliOption>, std::span<const std::string>,
                                                         std::size_t, std::string&);
    std::vector<std::pair<std::string, std::string>> given_;
    std::vector<std::string> operands_;
};

// Reads args against options. Every word starting with "-" must be one of
// them (or --help), an option that takes a value takes the next word
// whatever it is, an option that is not repeatable comes once, and at most
// maxOperands plain words are given. None with a one-line message in error.
std::optional<ParsedArguments> parseArguments(std::span<const CliOption> options, std::span<const std::string> args,
                                              std::size_t maxOperands, std::string& error);

// A whole decimal number, or none.
std::optional<int> numberIn(std::string_view text);
// The items of a comma-separated list; an empty text has none.
std::vector<std::string> splitList(const std::string& list);
