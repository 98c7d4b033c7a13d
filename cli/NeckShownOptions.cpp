/*
 * Reads the fret count and the capo into a Neck, each held to its range by readNumber, which
 * changes its target only once the value has passed.
 */
#include "cli/NeckShownOptions.h"

#include "cli/CliOutput.h"

#include <string>

namespace {

// The value of an option from `lowest` to `highest` into value; false after
// printing the message.
bool readNumber(const ParsedArguments& args, const char* name, int lowest, int highest, int& value)
{
    const std::optional<std::string> text = args.value(name);
    if (!text)
        return true;
    // A text that is no number and a number out of range get the same message; both ends of the
    // range are allowed.
    const std::optional<int> n = numberIn(*text);
    if (!n || *n < lowest || *n > highest) {
        cliError(std::string(name) + " takes a number from " + std::to_string(lowest) + " to "
                 + std::to_string(highest) + ", not " + *text);
        return false;
    }
    value = *n;
    return true;
}

} // namespace

bool readFretsOption(const ParsedArguments& args, int& frets)
{
    return readNumber(args, "--frets", Neck::DescribedFrets, Neck::MaxFrets, frets);
}

std::vector<CliOption> NeckShownOptions::options()
{
    return {{"--frets", "N", "the frets shown, 12 to 24 (default 12)"},
            {"--capo", "N", "a capo at fret N, 1 to 11: the open strings sound at it (default none)"}};
}

bool NeckShownOptions::read(const ParsedArguments& args)
{
    // Starting from a default Neck gives an option left out its default, even when read is called
    // again.
    neck_ = Neck{};
    return readFretsOption(args, neck_.frets) && readNumber(args, "--capo", 1, Neck::MaxCapo, neck_.capo);
}
