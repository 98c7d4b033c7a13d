#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The four ways the customise dialog opens; each shows its own pages and
// edits one data set.
enum class CustomiseKind {
    Instruments = 1,
    Scales = 2,
    Chords = 3,
    Preferences = 4,
};

// What the dialog asks the main window to refresh. The values are the main
// window's notification codes.
enum class CustomiseRequest {
    ClearMarks = 1,
    Respell = 2,
    UpdateTitle = 3,
    PaneColours = 4,
    ScaleList = 6,
    InstrumentList = 7,
    ChordList = 8,
    RebuildToolbars = 11,
};

QString customiseCaption(CustomiseKind kind);

// The refreshes "&OK" asks for, in the order they are to be handled; the
// toolbars only when a toolbar preference differs from its value at opening.
std::vector<CustomiseRequest> okRequests(CustomiseKind kind, bool toolbarsChanged);
