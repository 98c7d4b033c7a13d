/*
 * Builds the help pages as strings from the command table and leaves printing to the caller, who
 * picks stdout or stderr. The general page has one usage line for each command; a command's page
 * adds its summary, an aligned option list and any details.
 */
#include "cli/CommandHelp.h"

#include <algorithm>

namespace {

constexpr const char* Program = "koramund-cli [--base-dir DIR] ";

std::string usageLine(const CliCommandEntry& command)
{
    return command.synopsis.empty() ? command.name : command.name + " " + command.synopsis;
}

std::string optionWords(const CliOption& option)
{
    return option.value ? std::string(option.name) + " " + option.value : std::string(option.name);
}

} // namespace

std::string generalUsage(std::span<const CliCommandEntry> commands)
{
    std::string text = std::string("usage: ") + Program + "COMMAND [OPTIONS]\ncommands:\n";
    for (const CliCommandEntry& command : commands)
        text += "  " + usageLine(command) + "\n";
    text += "koramund-cli COMMAND --help describes a command and its options.\n";
    return text;
}

std::string commandHelp(const CliCommandEntry& command)
{
    // A copy, so the entry in the table stays as it is while the two options handled outside it
    // are added.
    std::vector<CliOption> options = command.options;
    options.push_back({"--help", nullptr, "prints this text"});
    options.push_back({"--base-dir", "DIR",
                       "the folder of Config/, Images/ and Saved/ (default beside the program when it can be "
                       "written there, else $XDG_DATA_HOME/Koramund)"});
    // Measured after those two are added, so they line up with the rest.
    std::size_t width = 0;
    for (const CliOption& option : options)
        width = std::max(width, optionWords(option).size());

    std::string text = std::string("usage: ") + Program + usageLine(command) + "\n" + command.summary + "\n";
    text += "options:\n";
    for (const CliOption& option : options) {
        std::string words = optionWords(option);
        // Leaves two spaces after the longest entry. With only "--help" and "--base-dir DIR" the
        // width is 14, so both are padded to 16.
        words.resize(width + 2, ' ');
        text += "  " + words + option.help + (option.repeatable ? "; may be given more than once" : "") + "\n";
    }
    // Appended as it stands, so the details must bring their own line ends.
    if (!command.details.empty())
        text += command.details;
    return text;
}
