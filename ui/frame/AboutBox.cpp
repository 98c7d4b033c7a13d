/*
 * Lays the icon beside the two text lines in one row with the OK button under it; OK closes the
 * dialog through accept.
 */
#include "ui/frame/AboutBox.h"

#include "ui/frame/BuiltIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About Koramund");
    auto* icon = new QLabel;
    icon->setPixmap(builtIcon("koramund").pixmap(48, 48));
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(VersionText));
    texts->addWidget(new QLabel(ReleaseText));
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Holds the dialog at its size hint, so it cannot be dragged to another size and still fits
    // longer texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
