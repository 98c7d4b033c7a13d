/*
 * Builds the toolbars from the command layout and docks them in the window. The bars are held in
 * an array indexed by ToolbarKind, whose entries are null before build and after destroy. build
 * must come before arrange, which takes the bars out of the window and puts them back in a fixed
 * row, keeping hidden ones hidden.
 */
#include "ui/frame/ToolbarSet.h"

#include "commands/CommandLayout.h"
#include "ui/frame/CommandActions.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace {

struct ToolbarName {
    const char* caption;
    const char* objectName;
};

// Indexed by ToolbarKind, so the entries must stand in the order of its values.
constexpr ToolbarName Names[ToolbarCount] = {
    {"Miscellaneous", "MiscellaneousToolbar"},
    {"Mode", "ModeToolbar"},
    {"Play", "PlayToolbar"},
    {"Customise", "CustomiseToolbar"},
};

} // namespace

ToolbarSet::ToolbarSet(QMainWindow& window, const CommandActions& actions)
    : window_(window), actions_(actions)
{
}

QString ToolbarSet::objectName(ToolbarKind kind)
{
    return QString::fromLatin1(Names[kind].objectName);
}

void ToolbarSet::build(bool large, bool flat)
{
    const int iconSize = large ? 24 : 18;
    // Large gives 24 + 7 = 31 pixels, small 18 + 7 = 25.
    const int buttonSize = iconSize + 7;
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        const ToolbarName& name = Names[kind];
        auto* bar = new QToolBar(QString::fromLatin1(name.caption), &window_);
        bar->setObjectName(objectName(static_cast<ToolbarKind>(kind)));
        bar->setIconSize(QSize(iconSize, iconSize));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        // Nineteen buttons of 31 pixels fill most of a 702-pixel window: no
        // room to spare between them.
        bar->layout()->setSpacing(0);
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        for (const CommandRow* button :
             toolbarLayout(actions_.rows(), static_cast<ToolbarKind>(kind))) {
            // A null entry in the layout stands for a separator.
            if (!button) {
                bar->addSeparator();
                continue;
            }
            QAction* action = actions_.action(button->id);
            bar->addAction(action);
            // The toolbar makes the button when the action is added, so it can be sized only
            // afterwards.
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                button->setFixedSize(buttonSize, buttonSize);
                button->setAutoRaise(flat);
            }
        }
        window_.addToolBar(Qt::TopToolBarArea, bar);
        bar->show();
        toolbars_[kind] = bar;
    }
}

void ToolbarSet::destroy()
{
    for (QToolBar*& bar : toolbars_) {
        if (bar) {
            window_.removeToolBar(bar);
            // Deleting a bar also deletes the widgets placed on it, but not the shared actions,
            // which it does not own.
            delete bar;
            bar = nullptr;
        }
    }
}

void ToolbarSet::arrange(Qt::ToolBarArea side)
{
    // The bars are built and destroyed together, so a null Mode bar means there are none to
    // arrange.
    QToolBar* mode = toolbars_[ToolbarMode];
    if (!mode)
        return;
    // Taking a toolbar out of the layout hides it; a hidden one stays hidden.
    const std::array<bool, ToolbarCount> wasShown = shown();
    for (QToolBar* bar : toolbars_) {
        window_.removeToolBarBreak(bar);
        window_.removeToolBar(bar);
    }
    window_.addToolBar(side, mode);
    QToolBar* afterMode = nullptr;
    // Each bar is inserted before the previous one: Miscellaneous goes after Mode, Play before
    // Miscellaneous, Customise before Play.
    for (ToolbarKind kind : {ToolbarMiscellaneous, ToolbarPlay, ToolbarCustomise}) {
        QToolBar* bar = toolbars_[kind];
        if (afterMode)
            window_.insertToolBar(afterMode, bar);
        else
            window_.addToolBar(side, bar);
        afterMode = bar;
    }
    for (int kind = 0; kind < ToolbarCount; ++kind)
        toolbars_[kind]->setVisible(wasShown[kind]);
}

bool ToolbarSet::isShown(ToolbarKind kind) const
{
    // isHidden tells only whether the bar itself was hidden. isVisible would be false for every
    // bar until the window is shown, and arrange, which already runs while the window is being
    // built, would then hide them all.
    return toolbars_[kind] && !toolbars_[kind]->isHidden();
}

void ToolbarSet::setShown(ToolbarKind kind, bool shown)
{
    if (toolbars_[kind])
        toolbars_[kind]->setVisible(shown);
}

std::array<bool, ToolbarCount> ToolbarSet::shown() const
{
    std::array<bool, ToolbarCount> flags{};
    for (int kind = 0; kind < ToolbarCount; ++kind)
        flags[kind] = isShown(static_cast<ToolbarKind>(kind));
    return flags;
}
