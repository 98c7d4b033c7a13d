/*
 * Scans an argument list once, front to back, removing the base folder option in either spelling
 * and leaving other words in order.
 */
#include "config/BaseDirOption.h"

bool takeBaseDirOption(std::vector<std::string>& args, std::optional<std::string>& baseDir, std::string& error)
{
    static const std::string Name = "--base-dir";
    for (auto it = args.begin(); it != args.end();) {
        std::optional<std::string> folder;
        std::size_t words = 1;
        if (*it == Name) {
            words = 2;
            if (std::next(it) != args.end())
                folder = *std::next(it);
        } else if (it->starts_with(Name + "=")) {
            folder = it->substr(Name.size() + 1);
        } else {
            ++it;
            continue;
        }
        if (!folder || folder->empty()) {
            error = "missing value for " + Name;
            return false;
        }
        // A value already in baseDir when the call starts counts as the first one.
        if (baseDir) {
            error = Name + " given twice";
            return false;
        }
        baseDir = folder;
        // erase answers the place after the removed words, so the scan resumes there without a
        // step.
        it = args.erase(it, it + std::ptrdiff_t(words));
    }
    return true;
}
