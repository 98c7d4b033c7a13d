/*
 * Carries the capo both ways: a turn changes the capo in a copy of the document's neck and sets
 * that copy back, while showCapo only displays.
 */
#include "ui/frame/CapoSpinBox.h"

#include "fretboard/FretboardDoc.h"

#include <QSignalBlocker>

CapoSpinBox::CapoSpinBox(FretboardDoc& doc, QWidget* parent) : QSpinBox(parent), doc_(doc)
{
    setObjectName("CapoSpinBox");
    setRange(0, Neck::MaxCapo);
    setPrefix("Capo ");
    setSpecialValueText("No capo");
    setToolTip("The fret the capo clamps: the open strings sound at it");
    setStatusTip(toolTip());
    setFocusPolicy(Qt::ClickFocus);
    showCapo(doc.neck());
    connect(this, &QSpinBox::valueChanged, this, [this](int fret) {
        Neck neck = doc_.neck();
        neck.capo = fret;
        doc_.setNeck(neck);
    });
}

void CapoSpinBox::showCapo(const Neck& neck)
{
    // Without the blocker setValue would emit valueChanged and set the neck on the document again.
    const QSignalBlocker quiet(this);
    setValue(neck.capo);
}
