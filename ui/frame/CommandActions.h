#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <span>
#include <vector>

struct CommandRow;
class QAction;

// One QAction per command row: its text, accelerator, prompt (status tip and
// tool tip), check mark and icon; the rows of one either/or choice share an
// exclusive action group, so menus show them with radio marks. A triggered
// action runs the handler with its command number.
class CommandActions {
public:
    CommandActions(QObject* owner, std::span<const CommandRow* const> rows,
                   std::function<void(int)> run);

    struct Command {
        const CommandRow* row;
        QAction* action;
    };

    QAction* action(int id) const;
    const CommandRow* row(int id) const;
    const std::map<int, Command>& all() const { return commands_; }
    // The rows in the order they were given.
    std::span<const CommandRow* const> rows() const { return rows_; }

private:
    std::vector<const CommandRow*> rows_;
    std::map<int, Command> commands_;
};
