/*
 * A tool-tip window driven by a repeating timer: showTip fixes text and place, timerFired brings
 * the window up, and hideTip ends both.
 */
#include "ui/view/NoteTip.h"

#include "config/ColourTable.h"
#include "fretboard/ViewZoom.h"
#include "render/PaintSurface.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

NoteTip::NoteTip(const ColourTable& colours, const QFont& font, QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      colours_(colours),
      baseFont_(font),
      font_(font)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setFont(font_);
    resize(0, 0);
    hide();
    timer_.setInterval(DelayMs);
    connect(&timer_, &QTimer::timeout, this, &NoteTip::timerFired);
}

void NoteTip::setZoom(double zoom)
{
    // Below 1 the tip keeps its base size. Each change starts from baseFont_, so zooms do not pile
    // up.
    zoom_ = std::max(zoom, 1.0);
    font_ = baseFont_;
    // pixelSize() is -1 for a font set in points, which is then left unscaled.
    if (baseFont_.pixelSize() > 0)
        font_.setPixelSize(zoomed(baseFont_.pixelSize(), zoom_));
    setFont(font_);
}

void NoteTip::showTip(const QString& text, const QPoint& at)
{
    // A standing request wins; new text needs hideTip first.
    if (requested_)
        return;
    requested_ = true;
    text_ = text;
    const QFontMetrics metrics(font_);
    width_ = metrics.horizontalAdvance(text) + zoomed(8, zoom_);
    height_ = metrics.height() + zoomed(5, zoom_);
    x_ = at.x() - zoomed(10, zoom_);
    y_ = at.y() - zoomed(30, zoom_);
    timer_.start();
}

void NoteTip::hideTip()
{
    if (!requested_)
        return;
    // Cleared along with the timer, so that the next showTip is accepted.
    requested_ = false;
    timer_.stop();
    hide();
}

void NoteTip::timerFired()
{
    if (!requested_)
        return;
    // The timer is not single-shot, so this also raises the tip again if another window has
    // covered it.
    setGeometry(x_, y_, width_, height_);
    show();
    raise();
    update();
}

void NoteTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(colours_.colour(ColourTable::TipBackground)));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    painter.setPen(toQColor(colours_.colour(ColourTable::TipText)));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void NoteTip::mouseMoveEvent(QMouseEvent*)
{
    hideTip();
}
