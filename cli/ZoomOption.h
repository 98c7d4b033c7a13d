#pragma once

#include "cli/CliArguments.h"

#include <optional>
#include <vector>

// --zoom F or --fit: the picture at the view's zoom F, or at the zoom Fit
// to Window chooses for a view of --width x --height. Neither: zoom 1.
class ZoomOption {
public:
    static std::vector<CliOption> options();
    // False after printing the message for a factor outside the zoom's
    // limits or for both options at once.
    bool read(const ParsedArguments& args);
    bool given() const { return factor_.has_value() || fit_; }
    double zoomFor(int clientWidth, int clientHeight, int stringCount, int frets) const;

private:
    std::optional<double> factor_;
    bool fit_ = false;
};
