// The floor of the start-up benchmark: the bare Qt Widgets main window
// every such program starts from (a menu bar, a tool bar with buttons, a
// status line and a painted client), which says when its client has first
// been painted as koramund --report-first-paint does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace {

class Client : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Koramund"));
        if (!painted_) {
            painted_ = true;
            // After this paint has reached the window.
            QTimer::singleShot(0, [] {
                std::fputs("first paint\n", stdout);
                std::fflush(stdout);
            });
        }
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_DirOpenIcon,
                                            QStyle::SP_DialogSaveButton, QStyle::SP_MediaPlay,
                                            QStyle::SP_MediaStop, QStyle::SP_DialogHelpButton};
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Main"));
    for (const char* title : {"&File", "&Edit", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (QStyle::StandardPixmap icon : icons) {
            QAction* action = menu->addAction(window.style()->standardIcon(icon), QStringLiteral("Item"));
            if (menu == window.menuBar()->actions().front()->menu())
                toolbar->addAction(action);
        }
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setCentralWidget(new Client);
    // The size koramund gives itself at its first start on the benchmark's screen.
    window.resize(929, 580);
    window.show();
    return application.exec();
}
