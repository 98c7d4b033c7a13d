#pragma once

#include "config/FretboardApp.h"

// Copies the six data files into the backup folder, in load order. At the
// first copy that fails it shows "Backup Failed - <system text>" and stops.
// Returns true when every copy succeeded.
bool backupConfiguration(FretboardApp& app, Prompt& prompt);

struct RestoreOutcome {
    bool succeeded = false;
    int reloaded = 0; // data sets copied back and loaded before any failure
    // The window rebuilds its lists (and so drops every record the reload
    // freed) when everything was restored or at least one set was reloaded.
    bool needsRefresh() const { return succeeded || reloaded > 0; }
};

// Copies each backup file over its data file and loads the data set again;
// a damaged backup is replaced by the built-in default like any damaged
// file. At the first failure it shows "Restore Failed - <system text>" and
// leaves the remaining data sets untouched. The caller must stop anything
// that reads the records (the note player) before calling.
RestoreOutcome restoreConfiguration(FretboardApp& app, Prompt& prompt);
