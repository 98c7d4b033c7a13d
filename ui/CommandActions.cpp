#include "ui/CommandActions.h"

#include "ui/CommandSpec.h"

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
    const CommandSpec* spec = findCommandSpec(id);
    if (!spec || !spec->icon)
        return {};
    return QIcon(QString(":/icons/%1.svg").arg(spec->icon));
}

CommandActions::CommandActions(QObject* owner, std::function<void(int)> run)
{
    registerIcons();
    for (const CommandSpec& spec : commandSpecs()) {
        auto* action = new QAction(QString::fromLatin1(spec.text), owner);
        if (spec.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        if (spec.prompt)
            action->setStatusTip(QString::fromLatin1(spec.prompt));
        const char* tip = spec.toolTip ? spec.toolTip : spec.prompt;
        if (tip)
            action->setToolTip(QString::fromLatin1(tip));
        action->setCheckable(spec.checkable);
        if (spec.icon)
            action->setIcon(commandIcon(spec.id));
        action->setData(spec.id);
        // The check mark follows the state rules only, never the click.
        QObject::connect(action, &QAction::triggered, owner, [run, action, id = spec.id] {
            action->setChecked(!action->isChecked());
            run(id);
        });
        actions_[spec.id] = action;
    }
}

QAction* CommandActions::action(int id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}
