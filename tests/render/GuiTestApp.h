#pragma once

#include <QGuiApplication>

// The one GUI application of a test program, made on first use and
// without a display: fonts need it, painting on images does not need more.
inline void ensureGuiApp()
{
    static int argc = 1;
    static char name[] = "koramund-render-test";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}
