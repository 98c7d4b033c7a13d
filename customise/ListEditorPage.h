#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class CustomiseDialog;
class EditorList;
class UpDownArrows;
class QBoxLayout;
class QPushButton;

// What the chord, scale, instrument and tuning editors share: a list with
// one row per entry, "&Add", "&Delete" and "&Modify", the move control, the
// current row, and the refresh that selects a row and loads its entry into
// the editing controls. The entries are read from the document's lists and
// changed through its edits; every change is reported to the dialog.
class ListEditorPage : public QWidget {
    Q_OBJECT
public:
    int currentRow() const { return currentRow_; }
    EditorList& list() const { return *list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* modifyButton() const { return modify_; }
    UpDownArrows* moveControl() const { return move_; }

    // The page is shown again: its list is refreshed at its current row.
    virtual void activate();
    // Another page is shown instead.
    virtual void deactivate() {}

protected:
    ListEditorPage(CustomiseDialog& dialog, QWidget* parent);

    virtual int entryCount() const = 0;
    // The texts of `count` rows from `first`, in one pass over the entries.
    virtual std::vector<QStringList> rowTexts(int first, int count) const = 0;
    // Loads the entry of a selected row into the editing controls.
    virtual void showEntry(int row) = 0;
    // Each answers false when it changed nothing.
    virtual bool appendEntry() = 0;
    virtual bool rewriteEntry(int row) = 0;
    virtual bool removeEntry(int row) = 0;
    // One place up (step -1) or down (step 1); the caller checks the ends.
    virtual void moveEntry(int row, int step) = 0;

    // Rebuilds the rows from the entries and selects one (see EditorList).
    void refreshList(int row);
    // Rewrites `count` rows from `first`, which alone changed, and selects one.
    void refreshRows(int first, int count, int row);
    // "&Add", "&Delete", "&Modify" and the move control, in a row.
    QBoxLayout* editButtons();
    void pageChanged();

    CustomiseDialog& dialog_;
    EditorList* list_;

private:
    void rowSelected(int row);
    void add();
    void modify();
    void remove();
    void move(int step);

    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* modify_;
    UpDownArrows* move_;
    int currentRow_ = -1;
};
