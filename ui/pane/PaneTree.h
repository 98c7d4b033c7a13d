#pragma once

#include "music/RecordId.h"

#include <QHash>
#include <QTreeWidget>

#include <functional>
#include <vector>

class ColourTable;

// One list of the control pane: a tree whose items carry the id of a record
// of the data set (or none for the root and the groups). Items are drawn on
// the control background in the normal or disabled text colour of the
// palette, and the current ones, while the list is enabled, in the current
// colour of their own; a choice or a mode change recolours only the items
// whose colour changes, so that it costs the same however long the list. Only
// the left button and the keyboard choose: Qt's tree would make the item
// under any button current, so a right click for the key menu would choose.
class PaneTree : public QTreeWidget {
    Q_OBJECT
public:
    using CurrentRecords = std::function<std::vector<RecordId>()>;

    PaneTree(const ColourTable& colours, CurrentRecords currentRecords, QWidget* parent = nullptr);

    // Items are added and removed only through these two.
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const std::string& text, RecordId record);
    void removeAllItems();
    static RecordId recordOf(const QTreeWidgetItem* item);
    // The item that carries this record, or none.
    QTreeWidgetItem* findItem(RecordId record) const;

    // The width at which every item shows in full, whatever is expanded,
    // beside a vertical scroll bar.
    int widthForAllItems() const;

    void setListEnabled(bool enabled);
    bool isListEnabled() const { return enabled_; }

    // Takes up the colour table and the current records again.
    void recolour();
    // Takes up the current records again: only the items that were drawn
    // current and those that are now change colour. The colour table must
    // be the one of the last recolour().
    void showCurrentRecords();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

signals:
    // The user chose an item.
    void itemChosen(QTreeWidgetItem* item);

private:
    const ColourTable& colours_;
    CurrentRecords currentRecords_;
    bool enabled_ = true;
    QHash<RecordId, QTreeWidgetItem*> items_; // by record
    std::vector<QTreeWidgetItem*> drawnCurrent_;  // drawn in the current colour
};
