#include "cli/CliContext.h"

#include "cli/CliOutput.h"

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
    if (!app.start(Folders::fromBase(chooseBaseFolder(baseDir, programFolder())), prompt))
        return false;
    doc.setViewReady();
    doc.replaceData();
    return true;
}
