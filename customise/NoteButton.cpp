/*
 * Paints a note button by hand in three layers: background, a one-pixel panel that sinks while
 * pressed, then the caption. The highlight is separate from the pressed state and changes only
 * through setHighlighted, which repaints only on a real change.
 */
#include "customise/NoteButton.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

const QColor HighlightBackground(230, 200, 200);
const QColor HighlightText(255, 0, 0);

} // namespace

NoteButton::NoteButton(int note, QWidget* parent) : QAbstractButton(parent), note_(note)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void NoteButton::setHighlighted(bool on)
{
    if (highlighted_ == on)
        return;
    highlighted_ = on;
    update();
}

QSize NoteButton::sizeHint() const
{
    // Room for the widest caption the names give, "G#(10)".
    QFontMetrics metrics = fontMetrics();
    // Measured at each call, so a font set after construction still counts; 8 and 6 pixels leave
    // room around the text.
    return {metrics.horizontalAdvance("G#(10)") + 8, metrics.height() + 6};
}

void NoteButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), highlighted_ ? HighlightBackground : palette().color(QPalette::Button));
    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);
    painter.setPen(highlighted_ ? HighlightText : palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(0, -1, 0, -1), Qt::AlignCenter | Qt::TextSingleLine, text());
}
