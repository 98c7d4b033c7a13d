#include "ui/pane/KeyMenu.h"

#include "fretboard/FretboardDoc.h"
#include "ui/frame/FrameNotify.h"
#include "ui/pane/PaneHost.h"

KeyMenu::KeyMenu(FretboardDoc& doc, PaneHost& host, QWidget* parent)
    : QMenu(parent), doc_(doc), host_(host)
{
    addAction("&Next Key")->setData(NextKeyCommand);
    addAction("&Prev Key")->setData(PrevKeyCommand);
    addSeparator();
    for (const KeyDef& key : doc_.app().keys.records()) {
        QAction* action = addAction(QString::fromStdString(key.displayName));
        action->setData(FirstKeyCommand + key.pitch);
        action->setEnabled(&key != doc_.currentKey);
    }
}

void KeyMenu::popupAndChoose(const QPoint& at)
{
    if (QAction* chosen = exec(at))
        choose(chosen->data().toInt());
}

void KeyMenu::choose(int command)
{
    KeySet& keys = doc_.app().keys;
    if (command == NextKeyCommand || command == PrevKeyCommand) {
        if (!doc_.currentKey)
            return;
        doc_.currentKey = command == NextKeyCommand ? &keys.nextKey(*doc_.currentKey)
                                                    : &keys.prevKey(*doc_.currentKey);
    } else {
        KeyDef* key = keys.findKey(command - FirstKeyCommand);
        if (!key)
            return;
        doc_.currentKey = key;
    }
    host_.frameNotify(NotifyRespell);
    host_.frameNotify(NotifyClearMarks);
    host_.frameNotify(NotifyUpdateTitle);
}
