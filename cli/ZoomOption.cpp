/*
 * Turns --zoom or --fit into the zoom factor for a view. read checks and stores the choice and
 * refuses the two together; zoomFor, called afterwards, gives the fitting zoom, the stored factor,
 * or 1 when neither was given. The factor is parsed without regard to the locale, so the decimal
 * sign is a point.
 */
#include "cli/ZoomOption.h"

#include "cli/CliOutput.h"
#include "fretboard/ScreenPlacement.h"
#include "fretboard/ViewZoom.h"

#include <charconv>
#include <string>

namespace {

std::optional<double> factorIn(const std::string& text)
{
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "1.5x"
    // parses as 1.5 and is still refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<CliOption> ZoomOption::options()
{
    return {
        {"--zoom", "F", "the view's zoom, 0.5 to 4 (default 1): the picture and everything in it F times as large"},
        {"--fit", nullptr, "the zoom at which the board and its band fill a view of --width x --height, as Fit to "
                           "Window chooses it"},
    };
}

bool ZoomOption::read(const ParsedArguments& args)
{
    fit_ = args.flag("--fit");
    std::optional<std::string> text = args.value("--zoom");
    if (!text)
        return true;
    if (fit_) {
        cliError("--zoom and --fit exclude each other");
        return false;
    }
    factor_ = factorIn(*text);
    // Written as a negated range so that NaN, which from_chars accepts, is refused: comparisons
    // with NaN are false.
    if (!factor_ || !(*factor_ >= ViewZoom::Min && *factor_ <= ViewZoom::Max)) {
        cliError("--zoom takes a factor from 0.5 to 4, not " + *text);
        return false;
    }
    return true;
}

double ZoomOption::zoomFor(int clientWidth, int clientHeight, int stringCount, int frets) const
{
    if (fit_)
        return ScreenPlacement::fitZoom(clientWidth, clientHeight, stringCount, frets);
    return factor_.value_or(1.0);
}
