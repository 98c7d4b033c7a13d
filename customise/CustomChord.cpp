#include "customise/CustomChord.h"

#include "config/ChordsFile.h"
#include "customise/CustomiseDialog.h"
#include "customise/NameEdit.h"
#include "customise/RecordRows.h"
#include "customise/ToneButtonRow.h"
#include "music/ToneLabels.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

CustomChord::CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QWidget* parent)
    : CustomChord(dialog, chords, newNameEdit(nullptr), parent)
{
}

CustomChord::CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QLineEdit* symbol,
                         QWidget* parent)
    : ToneEditorPage(dialog, "Chord Name", chordToneChoices(), chordToneLabel, "Symbol", symbol,
                     parent),
      chords_(chords),
      symbol_(symbol),
      addMissing_(new QPushButton("Add &Missing", this))
{
    addMissing_->setToolTip("Add the built-in chords this list lacks by name");
    editRow_->insertWidget(1, addMissing_);
    connect(addMissing_, &QPushButton::clicked, this, &CustomChord::addMissing);
    connect(tonesChoice_, &QComboBox::currentIndexChanged, this, &CustomChord::followChoice);
    setListColumns({{"Name", 149}, {"Symbol", 60}});
    refreshList(0);
}

void CustomChord::followChoice(int choice)
{
    const bool extensions = choice == ExtensionChoice;
    if (extensions == extensionsShown_)
        return;
    const ToneMask shown = tones_->tones();
    tones_->setTones(otherOctave_);
    otherOctave_ = shown;
    extensionsShown_ = extensions;
}

ChordTones CustomChord::chosenTones() const
{
    return extensionsShown_ ? ChordTones{otherOctave_, tones_->tones()} : ChordTones{tones_->tones(), otherOctave_};
}

void CustomChord::showTones(const ChordTones& tones)
{
    tones_->setTones(extensionsShown_ ? tones.upper : tones.lower);
    otherOctave_ = extensionsShown_ ? tones.lower : tones.upper;
}

void CustomChord::addMissing()
{
    const int before = chords_.size();
    if (addMissingChords(chords_) == 0)
        return;
    pageChanged();
    refreshList(before);
}

int CustomChord::entryCount() const
{
    return chords_.size();
}

QStringList CustomChord::rowTexts(int row) const
{
    const ChordDef& chord = *recordAt(chords_.records(), row);
    return QStringList{QString::fromStdString(chord.name), QString::fromStdString(chord.symbol)} +
           starTexts(stepsOf(chord));
}

void CustomChord::showEntry(int row)
{
    const ChordDef& chord = *recordAt(chords_.records(), row);
    showTones(chordTonesOfSteps(stepsOf(chord)));
    intervals_->setText(QString::fromStdString(chordIntervalText(stepsOf(chord))));
    name_->setText(QString::fromStdString(chord.name));
    symbol_->setText(QString::fromStdString(chord.symbol));
}

bool CustomChord::appendEntry()
{
    ChordDef chord;
    chord.name = name_->text().toStdString();
    chord.symbol = symbol_->text().toStdString();
    setSteps(chord, chordStepsOfTones(chosenTones()));
    // Labelled at once, so the chord can be shown before the chord list is
    // rebuilt.
    assignChordLabels(chord);
    chords_.append(std::move(chord));
    return true;
}

bool CustomChord::rewriteEntry(int row)
{
    ChordDef& chord = *recordAt(chords_.records(), row);
    chord.name = name_->text().toStdString();
    chord.symbol = symbol_->text().toStdString();
    setSteps(chord, chordStepsOfTones(chosenTones()));
    assignChordLabels(chord);
    dialog_.host().recordsChanged(CustomiseKind::Chords);
    return true;
}

bool CustomChord::removeEntry(int row)
{
    ChordDef& chord = *recordAt(chords_.records(), row);
    dialog_.host().removing(chord);
    chords_.remove(chord);
    dialog_.host().removed(CustomiseKind::Chords);
    return true;
}

void CustomChord::swapWithNext(int row)
{
    ::swapWithNext(chords_.records(), row);
}

void CustomChord::storeRowCount(int count)
{
    chords_.setRecordCount(count);
}
