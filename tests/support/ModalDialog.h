#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// Closes every modal window open, the innermost first.
inline void closeModalWindows()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->close())
            return;
    }
}

// Runs `action` on the modal dialog of type T that the next call opens.
// A check that fails inside the action returns before the action closes
// the dialog, and the modal loop would wait for ever: the dialogs are
// closed then, so the test fails at once and the next one runs.
template <typename T, typename Action>
void whenModal(Action action)
{
    QTimer::singleShot(0, [action]() mutable {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal) {
            closeModalWindows();
            QFAIL("the dialog asked for is not the open modal window");
        }
        action(*modal);
        if (QTest::currentTestFailed())
            closeModalWindows();
    });
}
