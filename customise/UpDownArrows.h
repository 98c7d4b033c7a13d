#pragma once

#include <QWidget>

class QToolButton;

// Two small arrow buttons, one above the other, beside what they step: the
// editors' move control and the string count's stepper.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    UpDownArrows(const QString& upTip, const QString& downTip, QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void up();
    void down();

private:
    QToolButton* up_;
    QToolButton* down_;
};
