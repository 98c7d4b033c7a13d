/*
 * Turns the rows into actions in one pass of the constructor and keeps them in a map by command
 * number for lookup. The owner holds the actions and groups; the rows are kept by pointer, so they
 * must outlive this object.
 */
#include "ui/frame/CommandActions.h"

#include "commands/Command.h"
#include "ui/frame/BuiltIcon.h"

#include <QAction>
#include <QActionGroup>

CommandActions::CommandActions(QObject* owner, std::span<const CommandRow* const> rows,
                               std::function<void(int)> run)
    : rows_(rows.begin(), rows.end())
{
    std::map<ChoiceGroup, QActionGroup*> choices;
    for (const CommandRow* row : rows) {
        auto* action = new QAction(QString::fromLatin1(row->text), owner);
        if (row->shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row->shortcut)));
        if (row->prompt)
            action->setStatusTip(QString::fromLatin1(row->prompt));
        // With neither text set, Qt makes the tool tip from the action's own text.
        const char* tip = row->toolTip ? row->toolTip : row->prompt;
        if (tip)
            action->setToolTip(QString::fromLatin1(tip));
        action->setCheckable(row->checkable);
        if (row->icon)
            action->setIcon(builtIcon(QString::fromLatin1(row->icon)));
        action->setData(row->id);
        if (row->choice != NoChoice) {
            // A reference into the map: the first row of a choice stores the new group there, and
            // later rows of that choice find it.
            QActionGroup*& group = choices[row->choice];
            if (!group)
                group = new QActionGroup(owner);
            group->addAction(action);
            // In a menu the style draws a checked icon in place of the
            // radio mark; the toolbar button keeps its icon.
            action->setIconVisibleInMenu(false);
        }
        // The check mark follows the state rules only, never the click.
        QObject::connect(action, &QAction::triggered, owner, [run, action, id = row->id] {
            // Qt has toggled a checkable action before it emits triggered, so this turns the
            // toggle back before the handler runs.
            action->setChecked(!action->isChecked());
            run(id);
        });
        commands_[row->id] = {row, action};
    }
}

QAction* CommandActions::action(int id) const
{
    auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : it->second.action;
}

const CommandRow* CommandActions::row(int id) const
{
    auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : it->second.row;
}
