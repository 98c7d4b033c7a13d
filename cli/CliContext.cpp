/*
 * Brings the application up without a window: it chooses the base folder, runs the start-up with a
 * prompt that only writes to stderr, and prepares the document once that has succeeded. After a
 * failed start the document is left untouched.
 */
#include "cli/CliContext.h"

#include "cli/CliOutput.h"

#include <cstdlib>

namespace {

// Start-up messages go to stderr as the command's own; questions are
// answered "No".
class StderrPrompt : public Prompt {
public:
    void message(const std::string&, const std::string& text, Icon) override { cliError(text); }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

} // namespace

bool CliContext::start(const std::optional<std::string>& baseDir)
{
    StderrPrompt prompt;
    const std::string userFolder = userBaseFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!app.start(Folders::fromBase(chooseBaseFolder(baseDir, programFolder(), userFolder)), prompt))
        return false;
    doc.setViewReady();
    doc.replaceData();
    return true;
}
