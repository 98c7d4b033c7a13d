/*
 * Edits the chord list through the controls of ToneEditorPage, with a symbol field and the
 * missing-chords button added. Two tone masks describe a chord: one is on the buttons, the other
 * waits in otherOctave_, and extensionsShown_ tells which is which. Showing a row turns the stored
 * steps into the two masks; adding or modifying turns them back into steps, and the change goes
 * through RecordEdits while chords_ is merely read.
 */
#include "customise/CustomChord.h"

#include "customise/CustomiseDialog.h"
#include "customise/NameEdit.h"
#include "customise/RecordRows.h"
#include "customise/ToneButtonRow.h"
#include "fretboard/FretboardDoc.h"
#include "music/ToneLabels.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The symbol edit is created here first because the private constructor needs the same pointer
// twice, for the base class and for symbol_.
CustomChord::CustomChord(CustomiseDialog& dialog, FretboardDoc& doc, QWidget* parent)
    : CustomChord(dialog, doc, newNameEdit(nullptr), parent)
{
    list().setAccessibleName("Chords");
}

CustomChord::CustomChord(CustomiseDialog& dialog, FretboardDoc& doc, QLineEdit* symbol,
                         QWidget* parent)
    : ToneEditorPage(dialog, "Chord Name", chordToneChoices(), chordToneLabel, "Symbol", symbol,
                     parent),
      chords_(doc.app().chords),
      edits_(doc.edits()),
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
    // Choosing the same octave again must not swap, or the buttons would show the other octave's
    // tones under the wrong choice.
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
    // Must pick the octaves just as chosenTones does, or a row shown and modified unchanged would
    // swap its lower and upper tones.
    tones_->setTones(extensionsShown_ ? tones.upper : tones.lower);
    otherOctave_ = extensionsShown_ ? tones.lower : tones.upper;
}

void CustomChord::addMissing()
{
    // The old size is the row of the first chord appended: with 40 chords before, that is row 40.
    const int before = chords_.size();
    if (edits_.addMissingChords() == 0)
        return;
    pageChanged();
    refreshList(before);
}

int CustomChord::entryCount() const
{
    return chords_.size();
}

std::vector<QStringList> CustomChord::rowTexts(int first, int count) const
{
    return rowTextsOf(chords_.records(), first, count, [this](const ChordDef& chord) { return textsOf(chord); });
}

QStringList CustomChord::textsOf(const ChordDef& chord) const
{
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

void CustomChord::readEntry(ChordDef& chord) const
{
    chord.name = name_->text().toStdString();
    chord.symbol = symbol_->text().toStdString();
    setSteps(chord, chordStepsOfTones(chosenTones()));
}

bool CustomChord::appendEntry()
{
    ChordDef chord;
    readEntry(chord);
    edits_.addChord(chord);
    return true;
}

bool CustomChord::rewriteEntry(int row)
{
    // Starting from a copy keeps the id and whatever else the controls do not set.
    ChordDef chord = *recordAt(chords_.records(), row);
    readEntry(chord);
    return edits_.modifyChord(chord);
}

bool CustomChord::removeEntry(int row)
{
    return edits_.removeChord(recordAt(chords_.records(), row)->id);
}

void CustomChord::moveEntry(int row, int step)
{
    edits_.moveChord(recordAt(chords_.records(), row)->id, step);
}
