// The main frame: title and status line, prompts, the command table's
// actions, toolbars and their arrangement, and the frame's own commands.
#include "UiFixture.h"

#include "ui/ProgramOptions.h"
#include "ui/frame/CommandEntry.h"
#include "ui/frame/CommandId.h"
#include "ui/frame/FrameNotify.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/pane/LeftPane.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString Description =
    "Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Key: 'A / Gx / Bbb (A-B-C#-D-E-F#-G#)'   "
    "Scale: 'Major'";

void showTip(MainFrame& frame, const QString& tip)
{
    QStatusTipEvent event(tip);
    QApplication::sendEvent(&frame, &event);
}

// The toolbars of one dock area in their order along it.
QStringList row(UiFixture& f, Qt::ToolBarArea area)
{
    f.frame->layout()->activate();
    std::vector<std::pair<int, QString>> bars;
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        QToolBar* bar = f.frame->toolbars().toolbar(static_cast<ToolbarKind>(kind));
        if (f.frame->toolBarArea(bar) != area)
            continue;
        const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
        bars.emplace_back(vertical ? bar->y() : bar->x(), bar->windowTitle());
    }
    std::sort(bars.begin(), bars.end());
    QStringList names;
    for (const auto& bar : bars)
        names << bar.second;
    return names;
}

} // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndDescriptionAfterStartUp();
    void statusLineKeepsTheDescriptionUnderPrompts();
    void menuPromptShowsWhileTheItemIsPointedAt();
    void everyCommandHasItsActionPromptAndShortcut();
    void menusInTheirOrder();
    void toolbarsStartAtTheTopInArrangedOrder();
    void arrangeRightPutsAllInOneColumnModeFirst();
    void arrangeKeepsAHiddenToolbarHidden();
    void toolbarButtonsFollowThePreferences_data();
    void toolbarButtonsFollowThePreferences();
    void freePlayClearsTheMarksAndDeselectAllClearsTheSearch();
    void listNotificationsMakeTheFirstRecordCurrent();
    void unknownNotificationChangesNothing();
    void exitClosesTheWindow();
    void programOptions_data();
    void programOptions();
};

void MainFrameTest::titleAndDescriptionAfterStartUp()
{
    UiFixture f;
    QCOMPARE(f.frame->windowTitle(), QString("Guitar (6 String) - Koramund"));
    QCOMPARE(f.frame->statusLine().shownText(), Description);
}

void MainFrameTest::statusLineKeepsTheDescriptionUnderPrompts()
{
    StatusLineBar bar;
    bar.setText("@Instrument: one");
    QCOMPARE(bar.shownText(), QString("Instrument: one"));
    bar.setText("Scale Mode");
    QCOMPARE(bar.shownText(), QString("Scale Mode"));
    QCOMPARE(bar.permanentText(), QString("Instrument: one"));
    bar.setText("@");
    QCOMPARE(bar.shownText(), QString("Instrument: one"));
    bar.setText("x");
    QCOMPARE(bar.shownText(), QString("Instrument: one"));
    bar.setText("@Instrument: two");
    QCOMPARE(bar.shownText(), QString("Instrument: two"));
}

void MainFrameTest::menuPromptShowsWhileTheItemIsPointedAt()
{
    UiFixture f;
    f.frame->action(CmdModeChords)->showStatusText(f.frame.get());
    QCOMPARE(f.frame->statusLine().shownText(), QString("Chord Mode"));
    showTip(*f.frame, QString());
    QCOMPARE(f.frame->statusLine().shownText(), Description);
}

void MainFrameTest::everyCommandHasItsActionPromptAndShortcut()
{
    UiFixture f;
    for (const CommandEntry& spec : commandEntries()) {
        QAction* action = f.frame->action(spec.id);
        QVERIFY2(action, spec.text);
        QCOMPARE(action->text(), QString(spec.text));
        QCOMPARE(action->statusTip(), QString(spec.prompt ? spec.prompt : ""));
    }
    QCOMPARE(f.frame->action(CmdCustomScales)->toolTip(), QString("Customise Scales Definition"));
    QCOMPARE(f.frame->action(CmdCustomScales)->statusTip(), QString("Customise Scale Definition"));
    const std::pair<int, const char*> keys[] = {
        {CmdModeScales, "Ctrl+1"}, {CmdModeChords, "Ctrl+2"}, {CmdModeScaleSearch, "Ctrl+3"},
        {CmdModeChordSearch, "Ctrl+4"}, {CmdFilePrint, "Ctrl+P"}, {CmdFileSave, "Ctrl+S"},
        {CmdPlayStop, "End"}, {CmdHelpContents, "F1"}};
    for (const auto& [id, key] : keys)
        QCOMPARE(f.frame->action(id)->shortcut(), QKeySequence(key));

    QTest::keyClick(f.frame.get(), Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(f.doc.mode, int(ModeChordSearch));
}

void MainFrameTest::menusInTheirOrder()
{
    UiFixture f;
    QStringList titles;
    for (QAction* menu : f.frame->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Display", "&Mode", "&Play", "&Tools", "&Help"}));
    QMenu* play = f.frame->menuBar()->actions().at(4)->menu();
    QStringList items;
    for (QAction* a : play->actions())
        items << (a->isSeparator() ? "|" : a->text());
    QCOMPARE(items, (QStringList{"&Stop", "|", "&Tuning", "|", "&Ascending", "&Descending", "&Pluck", "|",
                                 "&Free play"}));
}

void MainFrameTest::toolbarsStartAtTheTopInArrangedOrder()
{
    UiFixture f;
    QCOMPARE(row(f, Qt::TopToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
    QToolBar* misc = f.frame->toolbars().toolbar(ToolbarMiscellaneous);
    QStringList tips;
    for (QAction* a : misc->actions())
        tips << (a->isSeparator() ? "|" : a->toolTip());
    QCOMPARE(tips, (QStringList{"Perform Search", "Toggle free play mode", "Deselect all", "|",
                                "WWW Guitar Resources", "Display help contents"}));
}

void MainFrameTest::arrangeRightPutsAllInOneColumnModeFirst()
{
    UiFixture f;
    f.run(CmdArrangeRight);
    QCoreApplication::processEvents();
    QCOMPARE(row(f, Qt::RightToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
    QVERIFY(row(f, Qt::TopToolBarArea).isEmpty());
    f.run(CmdArrangeBottom);
    QCOMPARE(row(f, Qt::BottomToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
}

void MainFrameTest::arrangeKeepsAHiddenToolbarHidden()
{
    UiFixture f;
    f.run(CmdToolsCustom);
    f.run(CmdArrangeLeft);
    QVERIFY(f.frame->toolbars().toolbar(ToolbarCustomise)->isHidden());
    QVERIFY(!f.frame->toolbars().toolbar(ToolbarPlay)->isHidden());
    QCOMPARE(f.frame->toolBarArea(f.frame->toolbars().toolbar(ToolbarPlay)), Qt::LeftToolBarArea);
}

void MainFrameTest::toolbarButtonsFollowThePreferences_data()
{
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("flat");
    QTest::addColumn<int>("iconSize");
    QTest::newRow("large, flat") << 1 << 1 << 24;
    QTest::newRow("small, raised") << 0 << 0 << 18;
}

void MainFrameTest::toolbarButtonsFollowThePreferences()
{
    QFETCH(int, large);
    QFETCH(int, flat);
    QFETCH(int, iconSize);
    UiFixture f;
    f.app.preferences.values.largeToolbarButtons = large;
    f.app.preferences.values.flatToolbarButtons = flat;
    f.frame->toolbars().toolbar(ToolbarPlay)->hide();
    f.frame->frameNotify(NotifyRebuildToolbars);

    QCOMPARE(row(f, Qt::TopToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        QToolBar* bar = f.frame->toolbars().toolbar(static_cast<ToolbarKind>(kind));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->iconSize(), QSize(iconSize, iconSize));
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            QCOMPARE(button->size(), QSize(iconSize + 7, iconSize + 7));
            QCOMPARE(button->autoRaise(), flat == 1);
            QVERIFY(!a->icon().isNull());
        }
    }
}

void MainFrameTest::freePlayClearsTheMarksAndDeselectAllClearsTheSearch()
{
    UiFixture f;
    f.doc.selectionGrid[0][0] = 1;
    f.doc.selectionFlag = true;
    f.run(CmdFreePlay);
    QVERIFY(f.doc.freePlay);
    QCOMPARE(f.doc.countMarked(), 0);
    QVERIFY(!f.enabled(CmdPlayTuning));
    f.run(CmdFreePlay);
    QVERIFY(!f.doc.freePlay);

    f.run(CmdModeScaleSearch);
    f.doc.toggleNoteSelected(2);
    QVERIFY(f.enabled(CmdDeselectAll));
    f.run(CmdDeselectAll);
    QCOMPARE(f.doc.countMarked(), 0);
    QVERIFY(!f.enabled(CmdDeselectAll));
}

void MainFrameTest::listNotificationsMakeTheFirstRecordCurrent()
{
    UiFixture f;
    f.doc.currentChord = &f.app.chords.records().back();
    f.doc.currentScale = &f.app.scales.records().back();
    f.doc.currentKey = &f.app.keys.records().back();
    f.frame->frameNotify(NotifyChordList);
    f.frame->frameNotify(NotifyScaleList);
    f.frame->frameNotify(NotifyKeyList);
    QCOMPARE(f.doc.currentChord, f.app.chords.first());
    QCOMPARE(f.doc.currentScale, f.app.scales.first());
    QCOMPARE(f.doc.currentKey, f.app.keys.first());
}

void MainFrameTest::unknownNotificationChangesNothing()
{
    UiFixture f;
    f.doc.selectionGrid[1][1] = 1;
    f.frame->frameNotify(5);
    f.frame->frameNotify(12);
    QCOMPARE(f.doc.selectionGrid[1][1], 1);
    f.frame->frameNotify(NotifyClearMarks);
    QCOMPARE(f.doc.selectionGrid[1][1], 0);
}

void MainFrameTest::exitClosesTheWindow()
{
    UiFixture f;
    f.run(CmdAppExit);
    QVERIFY(!f.frame->isVisible());
}

void MainFrameTest::programOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("baseOrError");
    QTest::newRow("none") << QStringList{} << true << "";
    QTest::newRow("base dir") << QStringList{"--base-dir", "/tmp/k"} << true << "/tmp/k";
    QTest::newRow("base dir with =") << QStringList{"--base-dir=/tmp/j"} << true << "/tmp/j";
    QTest::newRow("missing value") << QStringList{"--base-dir"} << false << "missing value for --base-dir";
    QTest::newRow("unknown option") << QStringList{"--fast"} << false << "unknown option: --fast";
    QTest::newRow("stray word") << QStringList{"song.dat"} << false << "unexpected argument: song.dat";
}

void MainFrameTest::programOptions()
{
    QFETCH(QStringList, args);
    QFETCH(bool, accepted);
    QFETCH(QString, baseOrError);
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(a.toStdString());
    std::string error;
    const std::optional<ProgramOptions> options = parseProgramOptions(list, error);
    QCOMPARE(options.has_value(), accepted);
    if (accepted)
        QCOMPARE(QString::fromStdString(options->baseDir.value_or("")), baseOrError);
    else
        QCOMPARE(QString::fromStdString(error), baseOrError);
}

KORAMUND_UI_TEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
