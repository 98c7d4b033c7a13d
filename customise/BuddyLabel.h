#pragma once

#include <QLabel>

// A field's label that names it: a screen reader reads the label's text as
// the field's name, and Alt with a marked letter moves to it.
inline QLabel* buddyLabel(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}
