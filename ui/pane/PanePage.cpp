/*
 * Holds one tree and links it to the subclass: the tree asks for the current records and reports
 * chosen items, and both calls reach the subclass's virtual methods. It also opens the key menu
 * for the pages that offer it.
 */
#include "ui/pane/PanePage.h"

#include "fretboard/FretboardDoc.h"
#include "ui/pane/KeyMenu.h"

#include <QVBoxLayout>

PanePage::PanePage(FretboardDoc& doc, bool offersKeyMenu, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      tree_(new PaneTree(doc.app().colours, [this] { return currentRecords(); }, this)),
      offersKeyMenu_(offersKeyMenu)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 3, 2, 2);
    layout->addWidget(tree_);
    connect(tree_, &PaneTree::itemChosen, this, [this](QTreeWidgetItem* item) { choose(item); });
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this, &PanePage::showKeyMenu);
}

int PanePage::widthForAllItems() const
{
    const QMargins margins = layout()->contentsMargins();
    // Side margins of 2 each turn a tree width of 150 into 154.
    return margins.left() + tree_->widthForAllItems() + margins.right();
}

void PanePage::showKeyMenu(const QPoint& at)
{
    if (!offersKeyMenu_ || (doc_.mode() != ModeScales && doc_.mode() != ModeChords))
        return;
    // Built for each click so that the greyed key is up to date; popupAndChoose returns after the
    // choice is carried out, so a local object lasts long enough.
    KeyMenu menu(doc_);
    // For a scrolling view Qt gives the point in viewport coordinates, so the viewport does the
    // mapping.
    menu.popupAndChoose(tree_->viewport()->mapToGlobal(at));
}
