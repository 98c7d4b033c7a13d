#pragma once

#include <QFont>
#include <QTimer>
#include <QWidget>

class ColourTable;

// The small tip over a hovered note. A show request keeps its text until
// the tip is hidden; the window appears 500 ms after the request, 10 pixels
// left of and 30 pixels above the mouse point, in the tip colours of the
// colour table, and is shown again every 500 ms while requested. On a
// board zoomed in, its text, size and distance grow with the markers; on one
// zoomed out they stay as they are, to be read.
class NoteTip : public QWidget {
    Q_OBJECT
public:
    static constexpr int DelayMs = 500;

    NoteTip(const ColourTable& colours, const QFont& font, QWidget* owner);

    void setZoom(double zoom);
    // at is the mouse point in screen coordinates.
    void showTip(const QString& text, const QPoint& at);
    void hideTip();

    bool isRequested() const { return requested_; }
    QString text() const { return text_; }
    // Where the window shows: its place and size.
    QRect tipRect() const { return QRect(x_, y_, width_, height_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void timerFired();

    const ColourTable& colours_;
    QFont baseFont_;
    QFont font_;
    double zoom_ = 1.0;
    QTimer timer_;
    QString text_;
    bool requested_ = false;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};
