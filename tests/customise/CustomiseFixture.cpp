#include "CustomiseFixture.h"

#include <QApplication>

#include <cstdlib>

CustomiseFixture::CustomiseFixture()
{
    app.start(Folders::fromBase(dir.path()), prompt, [this] { midi.enumerateDevices(); });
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
    fresh.start(Folders::fromBase(dir.path()), quiet);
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
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
