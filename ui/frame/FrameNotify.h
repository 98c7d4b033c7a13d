#pragma once

// The codes by which the view and the dialogs ask the main frame to refresh
// what is its own (MainFrame::frameNotify). What follows a change of the
// document (marks, spelling, title, lists) the document tells the frame
// itself.
enum FrameNotifyCode {
    NotifyPaneColours = 4,
    NotifyRestorePlacement = 10,
    NotifyRebuildToolbars = 11,
};
