/*
 * Turns scale records into list rows and editing controls, and the controls back into records.
 * Reads come straight from the document's scale set, while changes go through its edits object,
 * with rows turned into record ids for deleting and moving. Steps are the stored form and tones
 * the shown one, so showEntry and readEntry convert in opposite directions.
 */
#include "customise/CustomScale.h"

#include "customise/CustomiseDialog.h"
#include "customise/RecordRows.h"
#include "customise/ToneButtonRow.h"
#include "fretboard/FretboardDoc.h"
#include "music/ToneLabels.h"

#include <QLineEdit>

CustomScale::CustomScale(CustomiseDialog& dialog, FretboardDoc& doc, QWidget* parent)
    : ToneEditorPage(dialog, "Scale Name", scaleToneChoices(), scaleToneLabel, {}, nullptr, parent),
      scales_(doc.app().scales),
      edits_(doc.edits())
{
    list().setAccessibleName("Scales");
    setListColumns({{"Name", 149}});
    refreshList(0);
}

int CustomScale::entryCount() const
{
    return scales_.size();
}

std::vector<QStringList> CustomScale::rowTexts(int first, int count) const
{
    return rowTextsOf(scales_.records(), first, count, [this](const ScaleDef& scale) { return textsOf(scale); });
}

QStringList CustomScale::textsOf(const ScaleDef& scale) const
{
    return QStringList{QString::fromStdString(scale.name)} + starTexts(stepsOf(scale));
}

void CustomScale::showEntry(int row)
{
    // The row must be a listed one, since the record is used without a null test.
    const ScaleDef& scale = *recordAt(scales_.records(), row);
    tones_->setTones(tonesOfSteps(stepsOf(scale)));
    intervals_->setText(QString::fromStdString(scaleStepText(stepsOf(scale))));
    name_->setText(QString::fromStdString(scale.name));
}

// Sets just the name and the steps. rewriteEntry therefore starts from a copy of the listed
// record, so that the id stays with it.
void CustomScale::readEntry(ScaleDef& scale) const
{
    scale.name = name_->text().toStdString();
    setSteps(scale, scaleStepsOfTones(tones_->tones()));
}

bool CustomScale::appendEntry()
{
    ScaleDef scale;
    readEntry(scale);
    edits_.addScale(scale);
    return true;
}

bool CustomScale::rewriteEntry(int row)
{
    ScaleDef scale = *recordAt(scales_.records(), row);
    readEntry(scale);
    return edits_.modifyScale(scale);
}

bool CustomScale::removeEntry(int row)
{
    return edits_.removeScale(recordAt(scales_.records(), row)->id);
}

void CustomScale::moveEntry(int row, int step)
{
    edits_.moveScale(recordAt(scales_.records(), row)->id, step);
}
