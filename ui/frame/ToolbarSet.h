#pragma once

#include "commands/ToolbarKind.h"

#include <QString>
#include <QtCore/qnamespace.h>

#include <array>

class CommandActions;
class QMainWindow;
class QToolBar;

// The four dockable toolbars: "Miscellaneous", "Mode", "Play" and
// "Customise", their buttons sharing the commands' actions.
class ToolbarSet {
public:
    ToolbarSet(QMainWindow& window, const CommandActions& actions);

    // Makes the four toolbars docked at the top: icons of 24 pixels when
    // large, else 18, on buttons 7 pixels larger, flat when asked.
    void build(bool large, bool flat);
    void destroy();
    // Docks Mode on that side, then Miscellaneous, Play and Customise each
    // directly after Mode: the row reads Mode, Customise, Play, Miscellaneous.
    void arrange(Qt::ToolBarArea side);

    QToolBar* toolbar(ToolbarKind kind) const { return toolbars_[kind]; }
    // The toolbar's object name, which the window's saved state knows it by.
    static QString objectName(ToolbarKind kind);
    bool isShown(ToolbarKind kind) const;
    void setShown(ToolbarKind kind, bool shown);
    std::array<bool, ToolbarCount> shown() const;

private:
    QMainWindow& window_;
    const CommandActions& actions_;
    std::array<QToolBar*, ToolbarCount> toolbars_{};
};
