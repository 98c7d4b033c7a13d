#include "ui/view/NoteTip.h"

#include "config/ColourTable.h"
#include "render/PaintSurface.h"

#include <QFontMetrics>
#include <QPainter>

NoteTip::NoteTip(const ColourTable& colours, const QFont& font, QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      colours_(colours),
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

void NoteTip::showTip(const QString& text, const QPoint& at)
{
    if (requested_)
        return;
    requested_ = true;
    text_ = text;
    const QFontMetrics metrics(font_);
    width_ = metrics.horizontalAdvance(text) + 8;
    height_ = metrics.height() + 5;
    x_ = at.x() - 10;
    y_ = at.y() - 30;
    timer_.start();
}

void NoteTip::hideTip()
{
    if (!requested_)
        return;
    requested_ = false;
    timer_.stop();
    hide();
}

void NoteTip::timerFired()
{
    if (!requested_)
        return;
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
