/*
 * Edits the live colour table, so a change shows on the board and the control pane before the
 * dialog closes. Defaults, presets and loaded files pass through applyColours, while a single
 * entry passes through setColour; both refresh through displayChanged, which redraws the swatches
 * and notifies the host. run holds the copy that undoes this when the dialog is not accepted. Each
 * list item carries its colour table index, which links the list, the picker and the table.
 */
#include "customise/CustomColor.h"

#include "config/ColourPresets.h"
#include "customise/CustomiseHost.h"
#include "customise/PlainButton.h"
#include "customise/SelectedRowDelegate.h"
#include "render/PaintSurface.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int SwatchSize = 16;

// White, then black one pixel in, then the colour one pixel further in.
QIcon swatch(Colour colour)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, SwatchSize - 2, SwatchSize - 2, Qt::black);
    // Two pixels off each side leave a 12 by 12 square of colour in the 16 by 16 swatch.
    painter.fillRect(2, 2, SwatchSize - 4, SwatchSize - 4, toQColor(colour));
    return QIcon(pixmap);
}

Colour fromQColor(const QColor& colour)
{
    // Alpha is not carried over.
    return makeColour(colour.red(), colour.green(), colour.blue());
}

} // namespace

CustomColor::CustomColor(ColourTable& colours, CustomiseHost& host, QWidget* parent)
    : QDialog(parent),
      colours_(colours),
      host_(host),
      entries_(new QTreeWidget(this)),
      picker_(new QColorDialog(this)),
      ok_(plainButton("OK", this)),
      cancel_(plainButton("Cancel", this)),
      defaults_(plainButton("&Defaults", this)),
      load_(plainButton("&Load", this)),
      save_(plainButton("&Save", this)),
      presets_(plainButton("&Presets", this)),
      setColour_(plainButton("Set &Colour", this))
{
    setWindowTitle("Item Colour Assignment");

    entries_->setAccessibleName("Items");
    entries_->setColumnCount(1);
    entries_->setHeaderLabels({"Item Name"});
    entries_->setHeaderHidden(true);
    entries_->setRootIsDecorated(false);
    entries_->setSelectionMode(QAbstractItemView::SingleSelection);
    entries_->setIconSize(QSize(SwatchSize, SwatchSize));
    entries_->setItemDelegate(new SelectedRowDelegate(entries_));
    int widest = 0;
    for (int index = 0; index < ColourTable::Count; ++index) {
        auto* item = new QTreeWidgetItem(entries_, {ColourTable::Names[index]});
        // showEntry and setColour read this index back to find the item's colour.
        item->setData(0, Qt::UserRole, index);
        widest = std::max(widest, entries_->fontMetrics().horizontalAdvance(ColourTable::Names[index]));
    }
    // Every entry in view, no scrolling; the swatches set the row height.
    drawSwatches();
    entries_->setMinimumWidth(widest + SwatchSize + 2 * entries_->frameWidth() + 24);
    entries_->setMinimumHeight(ColourTable::Count * entries_->sizeHintForRow(0) +
                               2 * entries_->frameWidth());
    connect(entries_, &QTreeWidget::currentItemChanged, this, &CustomColor::showEntry);

    // QColorDialog is a window of its own by default; the plain widget flag lets it sit in the
    // layout beside the list.
    picker_->setWindowFlags(Qt::Widget);
    // A native dialog could not be embedded, and the picker's own OK and Cancel would compete with
    // this dialog's buttons.
    picker_->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
    // The picker's own custom colours would be a second, unsaved palette.
    for (QPushButton* button : picker_->findChildren<QPushButton*>()) {
        if (button->text().contains("Custom", Qt::CaseInsensitive))
            button->hide();
    }

    setColour_->setDefault(true);
    connect(setColour_, &QPushButton::clicked, this, &CustomColor::setColour);
    // The colour picked for the selected entry is what OK keeps, set or not.
    connect(ok_, &QPushButton::clicked, this, [this] {
        setColour();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults_, &QPushButton::clicked, this,
            [this] { applyColours(ColourTable::Defaults); });
    connect(load_, &QPushButton::clicked, this, &CustomColor::loadColours);
    connect(save_, &QPushButton::clicked, this, &CustomColor::saveColours);
    // A preset is taken like any other change: OK keeps it, Cancel puts the
    // colours back, Save writes it.
    auto* presetMenu = new QMenu(presets_);
    for (const ColourPreset& preset : colourPresets()) {
        // The handler keeps a reference to these values, not a copy, so the preset must outlive
        // the dialog.
        const ColourTable::Values& values = preset.values;
        connect(presetMenu->addAction(preset.name), &QAction::triggered, this,
                [this, &values] { applyColours(values); });
    }
    presets_->setMenu(presetMenu);

    auto* top = new QHBoxLayout;
    top->addWidget(entries_);
    top->addWidget(picker_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ok_, cancel_, defaults_, load_, save_, presets_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(setColour_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

void CustomColor::run()
{
    // Taken before the dialog can touch the table, since the changes are made in place.
    const ColourTable::Values saved = colours_.values();
    prepare();
    if (exec() != QDialog::Accepted)
        colours_.setValues(saved);
    // Runs after a cancel too, so that the display drops the colours that were tried.
    host_.redrawBoard();
    host_.customiseRequest(CustomiseRequest::PaneColours);
}

void CustomColor::prepare()
{
    drawSwatches();
    entries_->setCurrentItem(entries_->topLevelItem(0));
    // Called directly because currentItemChanged stays silent when entry 0 is already current,
    // though its colour may have changed.
    showEntry();
}

void CustomColor::showEntry()
{
    QTreeWidgetItem* item = entries_->currentItem();
    if (item)
        picker_->setCurrentColor(toQColor(colours_.colour(item->data(0, Qt::UserRole).toInt())));
}

void CustomColor::drawSwatches()
{
    for (int index = 0; index < ColourTable::Count; ++index)
        entries_->topLevelItem(index)->setIcon(0, swatch(colours_.values()[index]));
}

void CustomColor::displayChanged()
{
    drawSwatches();
    host_.customiseRequest(CustomiseRequest::PaneColours);
    host_.redrawBoard();
}

void CustomColor::applyColours(const ColourTable::Values& values)
{
    // Compared before setValues overwrites the old colours; with equal sets the picker is reset
    // but the display is left alone.
    bool changed = values != colours_.values();
    colours_.setValues(values);
    entries_->setCurrentItem(entries_->topLevelItem(0));
    showEntry();
    if (changed)
        displayChanged();
}

void CustomColor::setColour()
{
    QList<QTreeWidgetItem*> selected = entries_->selectedItems();
    // With nothing selected the picker's colour has no entry to go to, and OK then simply closes
    // the dialog.
    if (selected.isEmpty())
        return;
    colours_.setEntry(selected.front()->data(0, Qt::UserRole).toInt(),
                      fromQColor(picker_->currentColor()));
    displayChanged();
}

void CustomColor::loadColours()
{
    // Read into the live table (a missing file gives the defaults and is
    // written), then applied like any other set of colours.
    const ColourTable::Values before = colours_.values();
    if (const std::string notice = colours_.readColourFile(); !notice.empty())
        host_.showStatus(notice);
    const ColourTable::Values read = colours_.values();
    // The old values go back first so that applyColours can see a difference; otherwise it would
    // compare the loaded set with itself and skip the refresh.
    colours_.setValues(before);
    applyColours(read);
}

void CustomColor::saveColours()
{
    colours_.writeColourFile();
}
