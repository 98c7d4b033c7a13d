#pragma once

#include <string>

// Code that only some runs need (drawing, sound, the synthesizer) is built
// as modules and loaded when first needed, so that the other runs never map
// its libraries. Modules are found in one fixed folder relative to the
// running program's file (the installed lib/koramund beside bin/, and the
// same layout in the build tree), never through the environment or the
// working directory.
std::string moduleFolder();
// The modules' folder of a program file in programFolder (ending in "/").
std::string moduleFolderOf(const std::string& programFolder);

// The address of `symbol` in module `name` (the file name.so in
// moduleFolder()), loading the module on first use; it then stays loaded.
// Null with the loader's reason in `error`.
void* moduleSymbol(const std::string& name, const char* symbol, std::string& error);
