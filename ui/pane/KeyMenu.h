#pragma once

#include <QMenu>

class FretboardDoc;

// The right-click menu of the control pane that steps or chooses the key:
// "&Next Key", "&Prev Key", then every key, the current one greyed.
class KeyMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int NextKeyCommand = 1024;
    static constexpr int PrevKeyCommand = 1025;
    static constexpr int FirstKeyCommand = 1026; // + the key's pitch

    explicit KeyMenu(FretboardDoc& doc, QWidget* parent = nullptr);

    // Shows the menu at a screen point and carries out the choice.
    void popupAndChoose(const QPoint& at);
    // Makes the key of a menu command current.
    void choose(int command);

private:
    FretboardDoc& doc_;
};
