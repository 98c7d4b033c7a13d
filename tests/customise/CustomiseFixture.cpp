/*
 * Builds the ground each customise test stands on: the application started on a temporary folder,
 * the dialog shown without a modal loop, and a Qt Test run under its own settings. The constructor
 * starts the data before the document is refreshed and listened to, so the listener misses that
 * first refresh. A second start on the same folder shows what was really saved.
 */
#include "CustomiseFixture.h"
#include "support/ScriptedPrompt.h"

#include <QApplication>

#include <cstdlib>

CustomiseFixture::CustomiseFixture()
{
    // A test on data that did not start would pass or fail for the wrong
    // reason: stop the whole test program instead.
    if (!app.start(Folders::fromBase(dir.path()), prompt, [this] { midi.enumerateDevices(); }))
        qFatal("the built-in data did not start in %s: %s", dir.path().c_str(),
               prompt.messages.empty() ? "no message" : prompt.messages.back().second.c_str());
    doc.replaceData();
    doc.setListener(&listener);
}

void CustomiseFixture::open(CustomiseKind kind)
{
    dialog.prepare(kind);
    dialog.show();
    QCoreApplication::processEvents();
}

void CustomiseFixture::restart(FretboardApp& fresh) const
{
    ScriptedPrompt quiet;
    if (!fresh.start(Folders::fromBase(dir.path()), quiet))
        qFatal("the saved data did not start again in %s: %s", dir.path().c_str(), quiet.lastText.c_str());
}

void click(QAbstractButton* button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

int runCustomiseTest(int argc, char** argv, QObject& test)
{
    TempDir settings;
    // Both variables must be set before QApplication is built; the 0 below keeps a platform the
    // caller has chosen.
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
