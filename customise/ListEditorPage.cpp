/*
 * Keeps the list, its buttons and a derived page's editing controls in step. Adding, modifying and
 * removing call a virtual method, stop if it answers false, then report the change and redraw the
 * list. The redraw selects a row, and the resulting rowSelected signal loads that entry and sets
 * the buttons. currentRow_ outlasts a deselection, so activate can return to it.
 */
#include "customise/ListEditorPage.h"

#include "customise/CustomiseDialog.h"
#include "customise/EditorList.h"
#include "customise/UpDownArrows.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QPushButton>

#include <vector>

ListEditorPage::ListEditorPage(CustomiseDialog& dialog, QWidget* parent)
    : QWidget(parent),
      dialog_(dialog),
      list_(new EditorList(this)),
      add_(new QPushButton("&Add", this)),
      delete_(new QPushButton("&Delete", this)),
      modify_(new QPushButton("&Modify", this)),
      move_(new UpDownArrows("Move up", "Move down", this))
{
    // Nothing is selected until the first refreshList, which cannot run here because it needs the
    // derived class's virtual methods.
    delete_->setEnabled(false);
    modify_->setEnabled(false);
    move_->setEnabled(false);
    connect(list_, &EditorList::rowSelected, this, &ListEditorPage::rowSelected);
    connect(add_, &QPushButton::clicked, this, &ListEditorPage::add);
    connect(modify_, &QPushButton::clicked, this, &ListEditorPage::modify);
    connect(delete_, &QPushButton::clicked, this, &ListEditorPage::remove);
    connect(move_, &UpDownArrows::up, this, [this] { move(-1); });
    connect(move_, &UpDownArrows::down, this, [this] { move(1); });
}

QBoxLayout* ListEditorPage::editButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(add_);
    row->addWidget(delete_);
    row->addWidget(modify_);
    row->addWidget(move_);
    return row;
}

void ListEditorPage::activate()
{
    if (currentRow_ != -1)
        refreshList(currentRow_);
}

void ListEditorPage::refreshList(int row)
{
    const std::vector<QStringList> rows = rowTexts(0, entryCount());
    currentRow_ = list_->refresh(row, rows);
    move_->setEnabled(rows.size() > 1);
}

void ListEditorPage::refreshRows(int first, int count, int row)
{
    const std::vector<QStringList> rows = rowTexts(first, count);
    {
        // Keeps rowSelected from running while the rows are half rewritten; chooseRow loads the
        // entry afterwards.
        QSignalBlocker quiet(list_);
        for (std::size_t r = 0; r < rows.size(); ++r)
            list_->setRowTexts(first + int(r), rows[r]);
    }
    list_->chooseRow(row);
    currentRow_ = list_->selectedRow();
}

void ListEditorPage::rowSelected(int row)
{
    // A deselection arrives as -1: it disables the buttons but leaves currentRow_ and the editing
    // controls alone.
    bool carriesEntry = row >= 0 && row < entryCount();
    if (carriesEntry) {
        showEntry(row);
        currentRow_ = row;
    }
    modify_->setEnabled(carriesEntry);
    delete_->setEnabled(carriesEntry);
}

void ListEditorPage::pageChanged()
{
    dialog_.pageChanged();
}

void ListEditorPage::add()
{
    // Read before appending: with 3 rows, the new entry becomes row 3, which refreshList then
    // requests.
    int rowsBefore = list_->rowCount();
    if (!appendEntry())
        return;
    pageChanged();
    refreshList(rowsBefore);
}

void ListEditorPage::modify()
{
    int row = list_->selectedRow();
    if (row < 0 || !rewriteEntry(row))
        return;
    pageChanged();
    refreshRows(row, 1, row);
}

void ListEditorPage::remove()
{
    int row = list_->selectedRow();
    if (row < 0 || !removeEntry(row))
        return;
    pageChanged();
    refreshList(row);
}

void ListEditorPage::move(int step)
{
    int row = list_->selectedRow();
    // Moving row 2 up gives target 1, so rows 1 and 2 are rewritten and row 1 is selected; moving
    // row 0 up gives -1 and does nothing.
    int target = row + step;
    if (row < 0 || target < 0 || target >= entryCount())
        return;
    moveEntry(row, step);
    pageChanged();
    refreshRows(std::min(row, target), 2, target);
}
