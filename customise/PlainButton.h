#pragma once

#include <QPushButton>

// A push button that Enter in the dialog does not press: only the dialog's
// default button answers Enter.
inline QPushButton* plainButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}
