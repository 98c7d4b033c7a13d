/*
 * Turns the command rows' menu layout into Qt menus, whose items are the shared actions, so a
 * state set once on an action shows wherever it appears.
 */
#include "ui/frame/MainMenu.h"

#include "commands/CommandLayout.h"
#include "ui/frame/CommandActions.h"

#include <QMenu>
#include <QMenuBar>

void buildMainMenu(QMenuBar& bar, const CommandActions& actions)
{
    for (int id = 0; id < MenuCount; ++id) {
        const auto menuId = static_cast<MenuId>(id);
        QMenu* menu = bar.addMenu(QString::fromLatin1(menuTitle(menuId)));
        for (const MenuEntry& entry : menuLayout(actions.rows(), menuId)) {
            if (entry.isSeparator()) {
                menu->addSeparator();
            } else if (entry.subMenu) {
                QMenu* child = menu->addMenu(QString::fromLatin1(entry.subMenu));
                // Sub-menus go one level deep: their items are plain commands, added without
                // looking for separators or further menus.
                for (const CommandRow* item : entry.items)
                    child->addAction(actions.action(item->id));
            } else {
                menu->addAction(actions.action(entry.command->id));
            }
        }
    }
}
