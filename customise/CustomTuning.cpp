/*
 * Lists and edits the tunings of one instrument, which is remembered by id and looked up again at
 * each use. Choosing an instrument rebuilds the columns for its string count and refills the list;
 * choosing a row fills the text fields. In the other direction the fields are parsed by
 * readTuning, which reports failures itself, and the result goes to the document's edits. In the
 * arrays the strings are indexed from 0, while the list and the messages count them from the other
 * end.
 */
#include "customise/CustomTuning.h"

#include "config/Prompt.h"
#include "customise/BuddyLabel.h"
#include "customise/CustomInstrument.h"
#include "customise/CustomiseDialog.h"
#include "customise/CustomiseMemory.h"
#include "customise/EditorList.h"
#include "customise/NameEdit.h"
#include "customise/PlainButton.h"
#include "customise/RecordRows.h"
#include "fretboard/FretboardDoc.h"
#include "music/StringNames.h"
#include "music/TuningNotes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CustomTuning::CustomTuning(CustomiseDialog& dialog, FretboardDoc& doc,
                           const CustomInstrument& instrumentPage, CustomiseMemory& memory,
                           QWidget* parent)
    : ListEditorPage(dialog, parent),
      instruments_(doc.app().instruments),
      edits_(doc.edits()),
      instrumentPage_(instrumentPage),
      memory_(memory),
      instrument_(new QComboBox(this)),
      name_(newNameEdit(this)),
      stringNames_(new QLineEdit(this)),
      noteList_(new QComboBox(this)),
      midiNotes_(new QLineEdit(this)),
      selected_(plainButton("&Selected", this)),
      calculate_(plainButton("&Calculate", this))
{
    list().setAccessibleName("Tunings");
    // The items stand in pitch order, so the index that activated delivers is itself the pitch
    // appendNoteName needs.
    for (const char* name : SharpNoteNames)
        noteList_->addItem(name);
    noteList_->setToolTip("Adds a note name to the string names");
    // Only digits, commas and spaces can be typed, so a minus sign never reaches the note parsing.
    // An empty field is accepted too.
    midiNotes_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9, ]*"), midiNotes_));
    selected_->setToolTip("The note chosen on the MIDI Notes page, for the last string");
    calculate_->setToolTip("MIDI notes from the last string upwards");

    connect(instrument_, &QComboBox::currentIndexChanged, this, &CustomTuning::chooseInstrument);
    connect(noteList_, &QComboBox::activated, this, &CustomTuning::appendNoteName);
    connect(selected_, &QPushButton::clicked, this, &CustomTuning::takeSelectedNote);
    connect(calculate_, &QPushButton::clicked, this, &CustomTuning::calculate);

    auto* top = new QHBoxLayout;
    top->addWidget(buddyLabel("Instrument", instrument_, this));
    top->addWidget(instrument_, 1);

    auto* fields = new QGridLayout;
    fields->addWidget(buddyLabel("Tuning Name", name_, this), 0, 0);
    fields->addWidget(name_, 0, 1, 1, 3);
    fields->addWidget(buddyLabel("String Names", stringNames_, this), 1, 0);
    fields->addWidget(stringNames_, 1, 1);
    fields->addWidget(noteList_, 1, 2, 1, 2);
    fields->addWidget(buddyLabel("MIDI Notes", midiNotes_, this), 2, 0);
    fields->addWidget(midiNotes_, 2, 1);
    fields->addWidget(selected_, 2, 2);
    fields->addWidget(calculate_, 2, 3);
    fields->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(fields);
    layout->addLayout(editButtons());
}

void CustomTuning::activate()
{
    {
        // Clearing and refilling the combo box changes its current index, and each change would
        // run chooseInstrument on a half-filled list. The signals stay blocked and
        // chooseInstrument is called once, below.
        QSignalBlocker quiet(instrument_);
        instrument_->clear();
        for (const InstrumentDef& instrument : instruments_.records())
            instrument_->addItem(QString("%1 (%2 Strings)")
                                     .arg(QString::fromStdString(instrument.name))
                                     .arg(instrument.stringCount));
        selected_->setEnabled(memory_.currentNote >= 0);
        int count = instrument_->count();
        addButton()->setEnabled(count > 0);
        // Follows the row chosen on the instrument page. With 3 instruments, row 5 becomes 2 and a
        // row of -1 becomes 0.
        if (count > 0)
            instrument_->setCurrentIndex(std::clamp(instrumentPage_.currentRow(), 0, count - 1));
    }
    chooseInstrument(instrument_->currentIndex());
}

void CustomTuning::deactivate()
{
    // Forgetting the instrument makes the next activate treat its choice as new, so the columns
    // are rebuilt even if the same instrument has since been given another number of strings.
    current_ = NoRecord;
}

int CustomTuning::stringCount() const
{
    const InstrumentDef* instrument = currentInstrument();
    // The pitch arrays hold 12 entries, so the clamp keeps every index derived from this count
    // inside them. No instrument counts as no strings.
    return instrument ? std::clamp(instrument->stringCount, 0, 12) : 0;
}

void CustomTuning::chooseInstrument(int index)
{
    const InstrumentDef* chosen = recordAt(instruments_.records(), index);
    int row = currentRow();
    // The same instrument chosen again keeps its columns, its row and the typed text. Another one,
    // or none, starts with empty fields at row 0.
    if (!chosen || chosen->id != current_) {
        // This must come before stringCount(), which finds the instrument through current_ and
        // would otherwise count the strings of the previous one.
        current_ = idOf(chosen);
        std::vector<EditorList::Column> columns = {{"Name", 80}, {"Midi", 32}};
        // A 6-string instrument gets 8 columns: the name, the MIDI note and one for each string.
        // textsOf has to deliver its texts in this same order.
        for (int s = 1; s <= stringCount(); ++s)
            columns.push_back({QString::number(s), 27});
        list_->setColumns(columns);
        midiNotes_->clear();
        name_->clear();
        stringNames_->clear();
        row = 0;
    }
    refreshList(row);
}

int CustomTuning::entryCount() const
{
    const InstrumentDef* instrument = currentInstrument();
    return instrument ? int(instrument->tunings.size()) : 0;
}

const TuningDef* CustomTuning::tuningAt(int row) const
{
    const InstrumentDef* instrument = currentInstrument();
    return instrument ? recordAt(instrument->tunings, row) : nullptr;
}

std::vector<QStringList> CustomTuning::rowTexts(int first, int count) const
{
    const InstrumentDef* instrument = currentInstrument();
    if (!instrument)
        return {};
    return rowTextsOf(instrument->tunings, first, count,
                      [this](const TuningDef& tuning) { return textsOf(tuning); });
}

QStringList CustomTuning::textsOf(const TuningDef& tuning) const
{
    int n = stringCount();
    // The Midi column shows the note at index n - 1, the same string as column 1. Without strings
    // there is no such index, so the text stays empty.
    QStringList texts{QString::fromStdString(tuning.name),
                      n > 0 ? QString::number(tuning.stringNote[n - 1]) : QString()};
    // Runs through the array backwards: with 6 strings, column 1 reads index 5 and column 6 reads
    // index 0. A pitch outside 0 to 11 has no name and shows as a question mark.
    for (int column = 1; column <= n; ++column) {
        PitchClass pitch = tuning.stringPitch[n - column];
        texts << (pitch >= 0 && pitch < 12 ? SharpNoteNames[pitch] : "?");
    }
    return texts;
}

void CustomTuning::showEntry(int row)
{
    const TuningDef& tuning = *tuningAt(row);
    int n = stringCount();
    name_->setText(QString::fromStdString(tuning.name));
    stringNames_->setText(
        QString::fromStdString(InstrumentDef::stringNamesText(tuning, n, ',')));
    midiNotes_->setText(QString::fromStdString(midiNotesText(tuning.stringNote, n)));
}

void CustomTuning::appendNoteName(int pitch)
{
    QString text = stringNames_->text();
    // The comma goes in only between names: "E" followed by "A" gives "E,A", and the first name
    // stands alone.
    if (!text.isEmpty())
        text += ',';
    stringNames_->setText(text + SharpNoteNames[pitch]);
}

void CustomTuning::takeSelectedNote()
{
    if (memory_.currentNote >= 0)
        midiNotes_->setText(QString::number(memory_.currentNote));
}

void CustomTuning::calculate()
{
    std::array<int, 12> pitches;
    // With no strings the method ends before parsing, so no error message appears.
    if (stringCount() == 0 || !readStringNames(pitches))
        return;
    const TuningNotes calculated =
        calculatedTuningNotes(midiNotes_->text().toStdString(), pitches, stringCount());
    // The field is overwritten only when all notes fit; after a refusal the user's own text is
    // still there to correct.
    if (fitsMidi(calculated, pitches))
        midiNotes_->setText(QString::fromStdString(midiNotesText(calculated.notes, stringCount())));
}

bool CustomTuning::readStringNames(std::array<int, 12>& pitches)
{
    auto parsed = parseStringNames(stringNames_->text().toStdString(), stringCount());
    if (!parsed) {
        dialog_.prompt().message(ParseErrorTitle, ParseErrorText, Prompt::Icon::Stop);
        return false;
    }
    // The caller's array is written only on success, so callers must not read it after false.
    pitches = *parsed;
    return true;
}

bool CustomTuning::fitsMidi(const TuningNotes& notes, const std::array<int, 12>& pitches)
{
    if (notes.fits())
        return true;
    // Converts the array index to the number in the column heading: with 6 strings, index 5 is
    // reported as string 1 and index 0 as string 6.
    const int string = notes.refusedString;
    dialog_.prompt().message(NoteRefusedTitle,
                             "String " + std::to_string(stringCount() - string) + " ("
                                 + SharpNoteNames[pitches[string]] + ") would be above MIDI note "
                                 + std::to_string(HighestMidiNote),
                             Prompt::Icon::Stop);
    return false;
}

bool CustomTuning::readTuning(std::array<int, 12>& pitches, StringNotes& notes)
{
    // The names are read first because the typed notes are worked out against their pitches.
    // Either check has already told the user when it fails, so callers simply return false.
    if (!readStringNames(pitches))
        return false;
    const TuningNotes typed = typedTuningNotes(midiNotes_->text().toStdString(), pitches, stringCount());
    if (!fitsMidi(typed, pitches))
        return false;
    notes = typed.notes;
    return true;
}

bool CustomTuning::appendEntry()
{
    std::array<int, 12> pitches;
    StringNotes notes;
    // The instrument is tested before the fields are read, so without one the user gets no parse
    // message.
    if (!currentInstrument() || !readTuning(pitches, notes))
        return false;
    TuningDef tuning;
    tuning.name = name_->text().toStdString();
    tuning.stringPitch = pitches;
    tuning.stringNote = notes;
    return edits_.addTuning(current_, tuning) != NoRecord;
}

bool CustomTuning::rewriteEntry(int row)
{
    const TuningDef* listed = tuningAt(row);
    std::array<int, 12> pitches;
    StringNotes notes;
    if (!listed || !readTuning(pitches, notes))
        return false;
    // Starting from a copy keeps the id, and whatever else the record holds, while the three
    // edited fields are replaced.
    TuningDef tuning = *listed;
    tuning.stringPitch = pitches;
    tuning.stringNote = notes;
    tuning.name = name_->text().toStdString();
    return edits_.modifyTuning(tuning);
}

bool CustomTuning::removeEntry(int row)
{
    const TuningDef* tuning = tuningAt(row);
    return tuning && edits_.removeTuning(tuning->id);
}

void CustomTuning::moveEntry(int row, int step)
{
    if (const TuningDef* tuning = tuningAt(row))
        edits_.moveTuning(tuning->id, step);
}
