#pragma once

#include <QTreeWidget>

#include <functional>

class ColourTable;

// One list of the control pane: a tree whose items carry a record of the
// data set (or none for the root and the groups). Items are drawn on the
// control background in the normal, current or disabled text colour. Only
// the left button and the keyboard choose: Qt's tree would make the item
// under any button current, so a right click for the key menu would choose.
class PaneTree : public QTreeWidget {
    Q_OBJECT
public:
    using IsCurrentItem = std::function<bool(const void* record)>;

    PaneTree(const ColourTable& colours, IsCurrentItem isCurrent, QWidget* parent = nullptr);

    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const std::string& text, const void* record);
    static const void* recordOf(const QTreeWidgetItem* item);
    // The item that carries this record, or none.
    QTreeWidgetItem* findItem(const void* record) const;

    // The width at which every item shows in full, whatever is expanded,
    // beside a vertical scroll bar.
    int widthForAllItems() const;

    void setListEnabled(bool enabled);
    bool isListEnabled() const { return enabled_; }

    // Takes up the colour table and the current record again.
    void recolour();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

signals:
    // The user chose an item.
    void itemChosen(QTreeWidgetItem* item);

private:
    const ColourTable& colours_;
    IsCurrentItem isCurrent_;
    bool enabled_ = true;
};
