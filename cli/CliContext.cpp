#include "cli/CliContext.h"

#include <algorithm>
#include <cstdio>

namespace {

// Start-up messages go to stderr; questions are answered "No".
class StderrPrompt : public Prompt {
public:
    void message(const std::string&, const std::string& text, Icon) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

} // namespace

std::optional<std::string> CliArguments::take(const std::string& name)
{
    auto it = std::find(args_.begin(), args_.end(), name);
    if (it == args_.end())
        return std::nullopt;
    if (std::next(it) == args_.end()) {
        error_ = "missing value for " + name;
        args_.erase(it);
        return std::nullopt;
    }
    std::string value = *std::next(it);
    args_.erase(it, it + 2);
    return value;
}

std::vector<std::string> CliArguments::takeAll(const std::string& name)
{
    std::vector<std::string> values;
    while (auto value = take(name))
        values.push_back(*value);
    return values;
}

bool CliArguments::takeFlag(const std::string& name)
{
    auto it = std::find(args_.begin(), args_.end(), name);
    if (it == args_.end())
        return false;
    args_.erase(it);
    return true;
}

std::optional<std::string> CliArguments::takeWord()
{
    auto it = std::find_if(args_.begin(), args_.end(),
                           [](const std::string& a) { return a.rfind("--", 0) != 0; });
    if (it == args_.end())
        return std::nullopt;
    std::string word = *it;
    args_.erase(it);
    return word;
}

bool CliArguments::finish()
{
    if (error_.empty() && !args_.empty())
        error_ = (args_.front().rfind("--", 0) == 0 ? "unknown option: " : "unexpected argument: ")
            + args_.front();
    if (error_.empty())
        return true;
    cliError(error_);
    return false;
}

bool CliContext::start(const std::optional<std::string>& baseDir)
{
    StderrPrompt prompt;
    if (!app.start(Folders::fromBase(chooseBaseFolder(baseDir, programFolder())), prompt))
        return false;
    doc.setViewReady();
    doc.replaceData();
    return true;
}

void cliError(const std::string& text)
{
    std::fprintf(stderr, "koramund-cli: %s\n", text.c_str());
}
