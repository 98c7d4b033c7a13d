#pragma once

#include <optional>
#include <string>
#include <vector>

// Both programs' "--base-dir DIR" (or "--base-dir=DIR"), the folder that
// holds Config/, Images/ and Saved/: taken out of args wherever it stands.
// False with a one-line message in error when its folder is missing or
// empty, or when it is given twice.
bool takeBaseDirOption(std::vector<std::string>& args, std::optional<std::string>& baseDir, std::string& error);
