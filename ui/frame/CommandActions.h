#pragma once

#include <QObject>

#include <functional>
#include <map>

class QAction;

// One QAction per command number, made from the command table: its text,
// accelerator, prompt (status tip and tool tip), check mark and icon. A
// triggered action runs the handler with its command number.
class CommandActions {
public:
    CommandActions(QObject* owner, std::function<void(int)> run);

    QAction* action(int id) const;
    const std::map<int, QAction*>& all() const { return actions_; }

private:
    std::map<int, QAction*> actions_;
};

// The toolbar icon of a command, or an empty icon.
class QIcon commandIcon(int id);
