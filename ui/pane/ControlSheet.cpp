/*
 * Shows one page at a time under a strip of tabs that can wrap into several rows. A button group
 * and a stacked widget are kept in step by using the page index as the button id, so a click on a
 * tab leads straight to its page. Pages are appended and get their index from the stack.
 */
#include "ui/pane/ControlSheet.h"

#include "ui/pane/SheetTab.h"
#include "ui/pane/WrapLayout.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

ControlSheet::ControlSheet(QWidget* parent)
    : QWidget(parent),
      strip_(new QWidget(this)),
      tabs_(new WrapLayout(strip_)),
      group_(new QButtonGroup(this)),
      pages_(new QStackedWidget(this))
{
    // Ignoring the strip's width hint lets the pane become narrower than one row of tabs, which is
    // what makes them wrap.
    strip_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pages_->setFrameShape(QFrame::StyledPanel);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, pages_, &QStackedWidget::setCurrentIndex);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip_);
    layout->addWidget(pages_, 1);
}

void ControlSheet::addPage(QWidget* page, const QString& title)
{
    auto* tab = new SheetTab(title, MinimumTabWidth, strip_);
    const int index = pages_->addWidget(page);
    // The id must equal the stack's index, since idClicked is connected directly to
    // setCurrentIndex.
    group_->addButton(tab, index);
    tabs_->addWidget(tab);
    // The stack makes its first page current by itself, so the tab has to be checked to match.
    if (index == 0)
        tab->setChecked(true);
}

int ControlSheet::count() const
{
    return pages_->count();
}

QString ControlSheet::tabText(int index) const
{
    QAbstractButton* tab = group_->button(index);
    return tab ? tab->text() : QString();
}

int ControlSheet::currentIndex() const
{
    return pages_->currentIndex();
}

void ControlSheet::setCurrentIndex(int index)
{
    // An index without a tab changes nothing. Checking a button from code does not emit idClicked,
    // so the page is switched explicitly.
    if (QAbstractButton* tab = group_->button(index)) {
        tab->setChecked(true);
        pages_->setCurrentIndex(index);
    }
}

int ControlSheet::widthFor(int pageWidth) const
{
    // With tabs 180 wide, pages of 200 and a frame of 1, the result is max(180, 202) = 202.
    return std::max(tabs_->sizeHint().width(), pageWidth + 2 * pages_->frameWidth());
}

int ControlSheet::tabRows() const
{
    return tabs_->rowCount(strip_->width());
}
