/*
 * Gives each kind of dialog its window title and the refreshes the main window must carry out
 * after it closes with changes.
 */
#include "customise/CustomiseKind.h"

QString customiseCaption(CustomiseKind kind)
{
    switch (kind) {
    case CustomiseKind::Instruments: return "Customise Instruments and Tunings";
    case CustomiseKind::Scales: return "Customise Scales";
    case CustomiseKind::Chords: return "Customise Chords";
    case CustomiseKind::Preferences: return "Preferences";
    }
    return {};
}

std::vector<CustomiseRequest> okRequests(CustomiseKind kind, bool toolbarsChanged)
{
    using R = CustomiseRequest;
    switch (kind) {
    case CustomiseKind::Instruments: return {R::InstrumentList, R::ClearMarks, R::UpdateTitle};
    case CustomiseKind::Scales: return {R::ScaleList, R::Respell, R::ClearMarks, R::UpdateTitle};
    case CustomiseKind::Chords: return {R::ChordList, R::ClearMarks, R::UpdateTitle};
    // Only this kind looks at toolbarsChanged. The toolbar rebuild is added at the end, after the
    // three requests sent in either case.
    case CustomiseKind::Preferences:
        if (toolbarsChanged)
            return {R::Respell, R::ClearMarks, R::UpdateTitle, R::RebuildToolbars};
        return {R::Respell, R::ClearMarks, R::UpdateTitle};
    }
    // Reached only by a value outside the enumeration.
    return {};
}
