#include "customise/CustomScale.h"

#include "config/ScalesFile.h"
#include "customise/CustomiseDialog.h"
#include "customise/RecordRows.h"
#include "customise/ToneButtonRow.h"
#include "music/ToneLabels.h"

#include <QLineEdit>

CustomScale::CustomScale(CustomiseDialog& dialog, ScalesFile& scales, QWidget* parent)
    : ToneEditorPage(dialog, "Scale Name", scaleToneChoices(), scaleToneLabel, {}, nullptr, parent),
      scales_(scales)
{
    setListColumns({{"Name", 149}});
    refreshList(0);
}

int CustomScale::entryCount() const
{
    return scales_.size();
}

QStringList CustomScale::rowTexts(int row) const
{
    const ScaleDef& scale = *recordAt(scales_.records(), row);
    return QStringList{QString::fromStdString(scale.name)} + starTexts(stepsOf(scale));
}

void CustomScale::showEntry(int row)
{
    const ScaleDef& scale = *recordAt(scales_.records(), row);
    tones_->setTones(tonesOfSteps(stepsOf(scale)));
    intervals_->setText(QString::fromStdString(scaleStepText(stepsOf(scale))));
    name_->setText(QString::fromStdString(scale.name));
}

bool CustomScale::appendEntry()
{
    ScaleDef scale;
    scale.name = name_->text().toStdString();
    setSteps(scale, scaleStepsOfTones(tones_->tones()));
    scales_.append(std::move(scale));
    return true;
}

bool CustomScale::rewriteEntry(int row)
{
    ScaleDef& scale = *recordAt(scales_.records(), row);
    scale.name = name_->text().toStdString();
    setSteps(scale, scaleStepsOfTones(tones_->tones()));
    dialog_.host().recordsChanged(CustomiseKind::Scales);
    return true;
}

bool CustomScale::removeEntry(int row)
{
    ScaleDef& scale = *recordAt(scales_.records(), row);
    dialog_.host().removing(scale);
    scales_.remove(scale);
    dialog_.host().removed(CustomiseKind::Scales);
    return true;
}

void CustomScale::swapWithNext(int row)
{
    ::swapWithNext(scales_.records(), row);
}

void CustomScale::storeRowCount(int count)
{
    scales_.setRecordCount(count);
}
