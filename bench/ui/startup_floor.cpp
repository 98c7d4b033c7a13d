// The floor of the start-up benchmark: the smallest real Qt Widgets window,
// a label, which reports its first paint like the window program does.
#include "StartupReport.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

class FloorWindow : public QLabel {
public:
    FloorWindow() : QLabel("Koramund") {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] { reportFirstPaint(); });
        }
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.resize(702, 470);
    window.show();
    return application.exec();
}
