#include "customise/CustomChord.h"

#include "config/ChordsFile.h"
#include "customise/CustomiseDialog.h"
#include "customise/NameEdit.h"
#include "customise/RecordRows.h"
#include "customise/ToneButtonRow.h"
#include "music/ToneLabels.h"

#include <QLineEdit>

CustomChord::CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QWidget* parent)
    : CustomChord(dialog, chords, newNameEdit(nullptr), parent)
{
}

CustomChord::CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QLineEdit* symbol,
                         QWidget* parent)
    : ToneEditorPage(dialog, "Chord Name", chordToneChoices(), chordToneLabel, "Symbol", symbol,
                     parent),
      chords_(chords),
      symbol_(symbol)
{
    setListColumns({{"Name", 149}, {"Symbol", 60}});
    refreshList(0);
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
    tones_->setTones(tonesOfSteps(stepsOf(chord)));
    intervals_->setText(QString::fromStdString(chordIntervalText(stepsOf(chord))));
    name_->setText(QString::fromStdString(chord.name));
    symbol_->setText(QString::fromStdString(chord.symbol));
}

bool CustomChord::appendEntry()
{
    ChordDef chord;
    chord.name = name_->text().toStdString();
    chord.symbol = symbol_->text().toStdString();
    setSteps(chord, chordStepsOfTones(tones_->tones()));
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
    setSteps(chord, chordStepsOfTones(tones_->tones()));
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
