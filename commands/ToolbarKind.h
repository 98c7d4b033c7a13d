#pragma once

// The four toolbars in the order they are created.
enum ToolbarKind {
    ToolbarNone = -1,
    ToolbarMiscellaneous = 0,
    ToolbarMode = 1,
    ToolbarPlay = 2,
    ToolbarCustomise = 3,
    ToolbarCount = 4,
};
