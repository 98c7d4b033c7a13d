#pragma once

#include "config/FretboardApp.h"

#include <ctime>
#include <optional>
#include <vector>

// Copies the six data files into the backup folder, in load order. At the
// first copy that fails it stops and answers "Backup Failed - <system
// text>" for the caller to show; empty text when every copy succeeded.
std::string backupConfiguration(const FretboardApp& app);
inline constexpr const char* BackupFailedTitle = "Backup Failed";

// When the backup a restore would copy back was made: the newest of its
// files' times. Nothing when no backup file is there.
std::optional<std::time_t> backupTime(const FretboardApp& app);

struct RestoreOutcome {
    bool succeeded = false;
    int reloaded = 0; // data sets copied back and loaded before any failure
    int replaced = 0; // data sets whose file was copied back, loaded or not
    std::string failure; // "Restore Failed - <system text>", shown by the caller
    // One line for each damaged backup replaced by its default (see
    // DataFile::damageNotice), shown by the caller.
    std::vector<std::string> notices;
    // The window rebuilds its lists (and so drops every record the reload
    // freed) once any data set was loaded again: a load that fails has
    // freed its records too.
    bool needsRefresh() const { return succeeded || replaced > 0; }
};

// Copies each backup file over its data file and loads the data set again;
// a damaged backup is replaced by the built-in default like any damaged
// file. At the first failure it stops, leaving the remaining data sets
// untouched. The caller must stop anything that reads the records (the note
// player) before calling, and must rebuild its lists before it shows the
// failure: a message box lets the window repaint, and the document may still
// point at records the reload freed.
RestoreOutcome restoreConfiguration(FretboardApp& app);

// The caption of the failure message.
inline constexpr const char* RestoreFailedTitle = "Restore Failed";
// The caption of the question before a restore.
inline constexpr const char* RestoreQuestionTitle = "Restore configuration";
