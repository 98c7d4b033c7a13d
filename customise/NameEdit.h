#pragma once

#include <QLineEdit>

// Names typed into the editors are at most this long; longer text is cut.
constexpr int NameLengthLimit = 126;

inline QLineEdit* newNameEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(NameLengthLimit);
    return edit;
}
