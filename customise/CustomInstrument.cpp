/*
 * Shows the instrument list with fields for name, string count, pairs and patch, and turns those
 * fields into records for RecordEdits to add or modify. The string count is read by
 * readStringCount before a record is built, so a refused count leaves the list untouched.
 * lastStringCount_ is the last usable count; showing a row, a good reading and the arrows update
 * it, and a refused text falls back to it. Showing a row also copies its patch into the shared
 * CustomiseMemory.
 */
#include "customise/CustomInstrument.h"

#include "config/PreferenceRecord.h"
#include "config/Prompt.h"
#include "customise/BuddyLabel.h"
#include "customise/CustomiseDialog.h"
#include "customise/CustomiseMemory.h"
#include "customise/EditorList.h"
#include "customise/NameEdit.h"
#include "customise/RecordRows.h"
#include "customise/UpDownArrows.h"
#include "fretboard/FretboardDoc.h"
#include "music/StringCount.h"
#include "sound/ports/MidiPatchNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QString patchName(int program)
{
    // A program outside the table gives an empty cell instead of reading past the array.
    return program >= 0 && program < MidiPatchCount ? MidiPatchNames[program] : "";
}

} // namespace

CustomInstrument::CustomInstrument(CustomiseDialog& dialog, FretboardDoc& doc,
                                   const PreferenceRecord& preferences, CustomiseMemory& memory,
                                   QWidget* parent)
    : ListEditorPage(dialog, parent),
      instruments_(doc.app().instruments),
      edits_(doc.edits()),
      preferences_(preferences),
      memory_(memory),
      name_(newNameEdit(this)),
      strings_(new QLineEdit(this)),
      stringsStep_(new UpDownArrows("More strings", "Fewer strings", this)),
      pairs_(new QCheckBox("String &Pairs", this)),
      patch_(new QComboBox(this)),
      lastStringCount_(6)
{
    list().setAccessibleName("Instruments");
    // Wide enough for every patch name, so none is cut.
    int patchWidth = 115;
    for (int program = 0; program < MidiPatchCount; ++program)
        patchWidth = std::max(patchWidth, list_->fontMetrics().horizontalAdvance(MidiPatchNames[program]) + 12);
    list_->setColumns({{"Name", 149}, {"Strings", 47}, {"Pairs", 42}, {"MIDI Patch", patchWidth},
                       {"Tunings", 50}});

    strings_->setAlignment(Qt::AlignRight);
    strings_->setMaxLength(8);
    // Digits only, so a sign or letter cannot be typed; an empty text passes, and the range is
    // checked when the count is read.
    strings_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), strings_));
    strings_->setFixedWidth(strings_->fontMetrics().horizontalAdvance("0000") + 12);
    strings_->setText(QString::number(lastStringCount_));
    connect(stringsStep_, &UpDownArrows::up, this, [this] { stepStrings(1); });
    connect(stringsStep_, &UpDownArrows::down, this, [this] { stepStrings(-1); });

    patch_->setEditable(true);
    // Text typed here must not become a new item: the rows match the program numbers, which
    // readPatch relies on when it returns a row as the program.
    patch_->setInsertPolicy(QComboBox::NoInsert);
    for (int program = 0; program < MidiPatchCount; ++program)
        patch_->addItem(MidiPatchNames[program]);

    auto* fields = new QGridLayout;
    fields->addWidget(buddyLabel("Instrument Name", name_, this), 0, 0);
    fields->addWidget(name_, 0, 1, 1, 4);
    fields->addWidget(buddyLabel("Number Strings", strings_, this), 1, 0);
    auto* count = new QHBoxLayout;
    count->setSpacing(0);
    count->addWidget(strings_);
    count->addWidget(stringsStep_);
    fields->addLayout(count, 1, 1);
    fields->addWidget(pairs_, 1, 2);
    fields->addWidget(buddyLabel("MIDI Patch", patch_, this), 1, 3, Qt::AlignRight);
    fields->addWidget(patch_, 1, 4);
    fields->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(fields);
    layout->addLayout(editButtons());

    refreshList(0);
}

int CustomInstrument::entryCount() const
{
    return instruments_.size();
}

std::vector<QStringList> CustomInstrument::rowTexts(int first, int count) const
{
    return rowTextsOf(instruments_.records(), first, count, [this](const InstrumentDef& instrument) { return textsOf(instrument); });
}

QStringList CustomInstrument::textsOf(const InstrumentDef& instrument) const
{
    return {QString::fromStdString(instrument.name), QString::number(instrument.stringCount),
            instrument.stringPairs ? "Yes" : "No", patchName(instrument.midiProgram),
            QString::number(instrument.tuningCount)};
}

void CustomInstrument::showEntry(int row)
{
    const InstrumentDef& instrument = *recordAt(instruments_.records(), row);
    strings_->setText(QString::number(instrument.stringCount));
    // An out-of-range count is shown as stored but not remembered, because readStringCount and
    // stepStrings fall back on this value.
    if (instrument.stringCount >= MinimumStringCount && instrument.stringCount <= MaximumStringCount)
        lastStringCount_ = instrument.stringCount;
    pairs_->setChecked(instrument.stringPairs != 0);
    name_->setText(QString::fromStdString(instrument.name));
    patch_->setCurrentIndex(instrument.midiProgram);
    memory_.patch = instrument.midiProgram;
}

std::optional<int> CustomInstrument::readStringCount()
{
    std::optional<int> count = parseStringCount(strings_->text().toStdString());
    if (!count) {
        dialog_.prompt().message(CountRefusedTitle, CountRefusedText, Prompt::Icon::Warning);
        // Puts back a usable count, so that the next attempt does not fail on the same text.
        strings_->setText(QString::number(lastStringCount_));
        return std::nullopt;
    }
    lastStringCount_ = *count;
    return count;
}

int CustomInstrument::readPatch(int previous)
{
    // The match takes the whole name but ignores case, so a partial name counts as no match.
    int program = patch_->findText(patch_->currentText(), Qt::MatchFixedString);
    // A previous program outside the table, such as -1 for no current row, becomes 0.
    if (program < 0)
        program = previous >= 0 && previous < MidiPatchCount ? previous : 0;
    patch_->setCurrentIndex(program);
    // Shows the list's own spelling of the name in place of what was typed.
    patch_->setEditText(patch_->itemText(program));
    return program;
}

void CustomInstrument::stepStrings(int step)
{
    // An unreadable text steps from the last good count. The range wraps round: with 3 to 12, up
    // from 12 gives 13 and so 3, down from 3 gives 2 and so 12.
    int count = parseStringCount(strings_->text().toStdString()).value_or(lastStringCount_) + step;
    if (count > MaximumStringCount)
        count = MinimumStringCount;
    if (count < MinimumStringCount)
        count = MaximumStringCount;
    lastStringCount_ = count;
    strings_->setText(QString::number(count));
}

bool CustomInstrument::appendEntry()
{
    std::optional<int> count = readStringCount();
    if (!count)
        return false;
    InstrumentDef instrument;
    instrument.name = name_->text().toStdString();
    instrument.stringCount = *count;
    instrument.stringPairs = pairs_->isChecked() ? 1 : 0;
    // A new instrument has no earlier patch, so the box's current row stands in when the text
    // names none.
    instrument.midiProgram = readPatch(patch_->currentIndex());
    edits_.addInstrument(instrument);
    return true;
}

bool CustomInstrument::rewriteEntry(int row)
{
    std::optional<int> count = readStringCount();
    if (!count)
        return false;
    // The copy carries the id and the record's old patch, which readPatch below keeps if the typed
    // name matches none.
    InstrumentDef instrument = *recordAt(instruments_.records(), row);
    instrument.changeStringCount(*count);
    instrument.name = name_->text().toStdString();
    instrument.midiProgram = readPatch(instrument.midiProgram);
    instrument.stringPairs = pairs_->isChecked() ? 1 : 0;
    return edits_.modifyInstrument(instrument);
}

bool CustomInstrument::removeEntry(int row)
{
    const InstrumentDef& instrument = *recordAt(instruments_.records(), row);
    // The question comes up just for an instrument that has tunings to lose, and then only while
    // the option is 1; an answer of no leaves the list as it was.
    if (!instrument.tunings.empty() && preferences_.warnOnInstrumentDelete == 1 &&
        !dialog_.prompt().askYesNo("Deleting Instrument",
                                   "Are you sure you want to delete '" + instrument.name + "' ?"))
        return false;
    return edits_.removeInstrument(instrument.id);
}

void CustomInstrument::moveEntry(int row, int step)
{
    edits_.moveInstrument(recordAt(instruments_.records(), row)->id, step);
}
