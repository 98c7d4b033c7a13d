#pragma once

// Hands the whole command line to the entry point of `module` (a
// koramund-cli built with the module's commands) and answers its exit
// status; it prints and flushes its own output. Fails with a message when
// the module cannot be loaded.
int runModuleCommand(const char* module, int argc, char** argv);

// The entry point every command module exports.
extern "C" int koramundCliModuleMain(int argc, char** argv);
