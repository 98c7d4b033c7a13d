#pragma once

// The codes by which the control pane, the view and the dialogs ask the main
// frame to refresh something (MainFrame::frameNotify).
enum FrameNotifyCode {
    NotifyClearMarks = 1,
    NotifyRespell = 2,
    NotifyUpdateTitle = 3,
    NotifyPaneColours = 4,
    NotifyScaleList = 6,
    NotifyInstrumentList = 7,
    NotifyChordList = 8,
    NotifyKeyList = 9,
    NotifyRestorePlacement = 10,
    NotifyRebuildToolbars = 11,
};
