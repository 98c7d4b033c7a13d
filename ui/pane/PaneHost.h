#pragma once

// What the control pane asks of the main frame: the refresh notifications
// and stopping the note player before another instrument is chosen.
class PaneHost {
public:
    virtual ~PaneHost() = default;
    virtual void frameNotify(int code) = 0;
    virtual void stopPlayer() = 0;
};
