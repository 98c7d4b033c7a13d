/*
 * Lays out the controls for entries made of tones and keeps the button labels matched to the
 * selected naming. The label function given to the constructor serves both the buttons, which
 * follow the choice, and the list's star columns, which stay with IntervalChoice. A derived page
 * supplies the leading columns and the entries themselves.
 */
#include "customise/ToneEditorPage.h"

#include "customise/BuddyLabel.h"
#include "customise/NameEdit.h"
#include "customise/ToneButtonRow.h"
#include "music/ToneLabels.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

ToneEditorPage::ToneEditorPage(CustomiseDialog& dialog, const QString& nameLabel,
                               std::span<const char* const> choices, ToneLabel label,
                               const QString& extraLabel, QWidget* extraField, QWidget* parent)
    : ListEditorPage(dialog, parent),
      name_(newNameEdit(this)),
      intervals_(new QLineEdit(this)),
      tones_(new ToneButtonRow(this)),
      tonesChoice_(new QComboBox(this)),
      label_(label)
{
    intervals_->setReadOnly(true);
    intervals_->setFocusPolicy(Qt::NoFocus);
    // Drawn on the window's colour, as a field that cannot be typed in.
    QPalette readOnly = intervals_->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    intervals_->setPalette(readOnly);
    for (const char* choice : choices)
        tonesChoice_->addItem(choice);
    // The signal is connected only after filling, so relabel is called once by hand. An empty list
    // of choices would hand the label function -1.
    tonesChoice_->setCurrentIndex(0);
    relabel();
    connect(tonesChoice_, &QComboBox::currentIndexChanged, this, &ToneEditorPage::relabel);

    auto* fields = new QGridLayout;
    fields->addWidget(buddyLabel(nameLabel, name_, this), 0, 0);
    fields->addWidget(name_, 0, 1);
    if (extraField) {
        fields->addWidget(buddyLabel(extraLabel, extraField, this), 0, 2);
        fields->addWidget(extraField, 0, 3);
    }
    fields->addWidget(buddyLabel("Note Intervals", intervals_, this), 1, 0);
    // With an extra field the intervals span columns 1 to 3, ending level with it; without one
    // they take only column 1.
    fields->addWidget(intervals_, 1, 1, 1, extraField ? 3 : 1);
    fields->setColumnStretch(1, 3);
    fields->setColumnStretch(3, 1);

    auto* toneRow = new QHBoxLayout;
    toneRow->addWidget(buddyLabel("Tones", tonesChoice_, this));
    toneRow->addWidget(tonesChoice_);
    toneRow->addSpacing(6);
    toneRow->addWidget(tones_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(fields);
    layout->addLayout(toneRow);
    editRow_ = editButtons();
    layout->addLayout(editRow_);
}

void ToneEditorPage::setListColumns(std::vector<EditorList::Column> leading)
{
    // The star columns come after the leading ones, so a row's texts must put its starTexts last
    // to line up.
    for (int k = 1; k <= ToneButtonCount; ++k)
        leading.push_back({QString::fromStdString(label_(IntervalChoice, k)), 27, Qt::AlignHCenter});
    list_->setColumns(leading);
}

QStringList ToneEditorPage::starTexts(std::span<const int> steps)
{
    ToneMask tones = tonesOfSteps(steps);
    QStringList texts;
    // Starts at 1 because the root has no column; a tone that is absent still adds an empty text,
    // which keeps the later ones in place.
    for (int k = 1; k <= ToneButtonCount; ++k)
        texts << (tones[k] ? "*" : "");
    return texts;
}

void ToneEditorPage::relabel()
{
    int choice = tonesChoice_->currentIndex();
    // Capturing by reference is enough, as setLabels calls the function at once and does not keep
    // it.
    tones_->setLabels([&](int k) { return label_(choice, k); });
}
