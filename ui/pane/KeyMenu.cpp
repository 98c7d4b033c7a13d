/*
 * Offers stepping to the next or previous key and a direct choice of each key, all as numbers
 * stored in the actions. The number travels from the chosen action to choose, which turns it back
 * into a key for the document.
 */
#include "ui/pane/KeyMenu.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/KeyListName.h"

KeyMenu::KeyMenu(FretboardDoc& doc, QWidget* parent)
    : QMenu(parent), doc_(doc)
{
    addAction("&Next Key")->setData(NextKeyCommand);
    addAction("&Prev Key")->setData(PrevKeyCommand);
    addSeparator();
    for (const KeyDef& key : doc_.app().keys.records()) {
        QAction* action = addAction(QString::fromStdString(writtenNotes(keyListName(doc_, key), doc_.naming())));
        // A key of pitch 3 gets 1026 + 3 = 1029, and choose subtracts 1026 to find it again.
        action->setData(FirstKeyCommand + key.pitch);
        // Settled when the menu is built, so a menu kept after a key change would grey the old
        // key.
        action->setEnabled(&key != doc_.currentKey());
    }
}

void KeyMenu::popupAndChoose(const QPoint& at)
{
    // exec returns null when the menu is dismissed, and nothing changes.
    if (QAction* chosen = exec(at))
        choose(chosen->data().toInt());
}

void KeyMenu::choose(int command)
{
    const KeySet& keys = doc_.app().keys;
    const KeyDef* key = nullptr;
    if (command == NextKeyCommand || command == PrevKeyCommand) {
        // Stepping needs a starting point; without a current key the command has no effect.
        if (const KeyDef* current = doc_.currentKey())
            key = command == NextKeyCommand ? &keys.nextKey(*current) : &keys.prevKey(*current);
    } else {
        key = keys.findKey(command - FirstKeyCommand);
    }
    // Chosen even when it is the current key: the greyed item keeps that
    // from the menu.
    if (key)
        doc_.chooseKey(*key);
}
