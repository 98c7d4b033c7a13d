#include "ui/frame/CommandActions.h"

#include "ui/frame/CommandEntry.h"

#include <QAction>
#include <QIcon>

// The icons are compiled into this static library and nothing else refers
// to them, so they are registered by hand (once; again is harmless).
static void registerIcons()
{
    Q_INIT_RESOURCE(icons);
}

QIcon commandIcon(int id)
{
    const CommandEntry* entry = findCommandEntry(id);
    if (!entry || !entry->icon)
        return {};
    return QIcon(QString(":/icons/%1.svg").arg(entry->icon));
}

CommandActions::CommandActions(QObject* owner, std::function<void(int)> run)
{
    registerIcons();
    for (const CommandEntry& entry : commandEntries()) {
        auto* action = new QAction(QString::fromLatin1(entry.text), owner);
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        if (entry.prompt)
            action->setStatusTip(QString::fromLatin1(entry.prompt));
        const char* tip = entry.toolTip ? entry.toolTip : entry.prompt;
        if (tip)
            action->setToolTip(QString::fromLatin1(tip));
        action->setCheckable(entry.checkable);
        if (entry.icon)
            action->setIcon(commandIcon(entry.id));
        action->setData(entry.id);
        // The check mark follows the state rules only, never the click.
        QObject::connect(action, &QAction::triggered, owner, [run, action, id = entry.id] {
            action->setChecked(!action->isChecked());
            run(id);
        });
        actions_[entry.id] = action;
    }
}

QAction* CommandActions::action(int id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}
