/*
 * Accepts numbers beyond the spin box's range while typing and clamps them when they are read.
 */
#include "ui/search/WeightBox.h"

#include "search/SearchThreshold.h"

WeightBox::WeightBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(1, 100);
    setAlignment(Qt::AlignRight);
}

QValidator::State WeightBox::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    return parseWeight(input.toStdString()) ? QValidator::Acceptable : QValidator::Invalid;
}

int WeightBox::valueFromText(const QString& text) const
{
    // Text that does not parse counts as 0 before the clamp.
    return static_cast<int>(clampThreshold(parseWeight(text.toStdString()).value_or(0)));
}
