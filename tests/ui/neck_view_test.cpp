// The whole neck in the window: the Frets Shown and Capo choices kept in the
// program's settings, every marker of a 24-fret board found through the
// mouse (right- and left-handed, fitted to a large window), and a capo that
// moves the open strings' markers and sounds.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "fretboard/InfoBandText.h"
#include "support/NamedRecords.h"
#include "ui/view/NoteTip.h"

#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Every file of the Config folder but the program's settings, with its bytes.
std::map<std::string, std::string> dataFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() == ProgramSettings::FileName)
            continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

QWidget* surface(UiFixture& f)
{
    return f.view().viewport();
}

// Scrolls the view so that the marker lies inside the viewport, and answers
// its viewport point.
QPoint showMarker(UiFixture& f, const NoteRegion& r)
{
    f.view().horizontalScrollBar()->setValue(r.centre.x - surface(f)->width() / 2);
    f.view().verticalScrollBar()->setValue(r.centre.y - surface(f)->height() / 2);
    return QPoint(r.centre.x, r.centre.y) - f.view().scrollPosition();
}

} // namespace

class NeckViewTest : public QObject {
    Q_OBJECT
private slots:
    void fretsAndCapoAreKeptInTheSettings();
    void everyMarkerOfTwentyFourFretsIsFoundThroughTheMouse_data();
    void everyMarkerOfTwentyFourFretsIsFoundThroughTheMouse();
    void aCapoInGMajorSoundsTheOpenStringsAtIt();
    void theToolBarsSpinBoxIsTheCapoChoice();
};

void NeckViewTest::fretsAndCapoAreKeptInTheSettings()
{
    TempDir base;
    {
        UiFixture f(base.path());
        QVERIFY(f.checked(CmdFrets12));
        QVERIFY(f.checked(CmdCapoNone));
        const auto before = dataFiles(f.app.folders.configFolder);
        f.run(CmdFrets24);
        f.run(CmdCapoNone + 5);
        // The data files keep their format: the choice lives in the settings alone.
        QVERIFY(dataFiles(f.app.folders.configFolder) == before);
        QCOMPARE(f.doc.neck(), (Neck{24, 5}));
        QVERIFY(f.checked(CmdFrets24));
        QVERIFY(!f.checked(CmdFrets12));
        QVERIFY(f.checked(CmdCapoNone + 5));
        f.paint();
        QCOMPARE(f.view().frame().layout.frets, 24);
    }
    {
        UiFixture f(base.path());
        QCOMPARE(f.doc.neck(), (Neck{24, 5}));
        f.run(CmdFrets19);
        f.run(CmdCapoNone);
    }
    QCOMPARE(UiFixture(base.path()).doc.neck(), (Neck{19, 0}));
    // Values a hand-edited file may hold read as the described board.
    settingsIn(base.path()).store().setValue("Display/Frets", 30);
    settingsIn(base.path()).store().setValue("Display/Capo", "high");
    QCOMPARE(UiFixture(base.path()).doc.neck(), Neck{});
}

void NeckViewTest::everyMarkerOfTwentyFourFretsIsFoundThroughTheMouse_data()
{
    QTest::addColumn<bool>("leftHanded");
    QTest::addColumn<bool>("fit");
    QTest::newRow("right handed") << false << false;
    QTest::newRow("left handed") << true << false;
    QTest::newRow("fitted to 1600 x 1000") << false << true;
}

void NeckViewTest::everyMarkerOfTwentyFourFretsIsFoundThroughTheMouse()
{
    QFETCH(bool, leftHanded);
    QFETCH(bool, fit);
    UiFixture f;
    if (fit) {
        f.frame->resize(1600, 1000);
        QCoreApplication::processEvents();
        f.run(CmdFitToWindow);
    }
    if (leftHanded)
        f.run(CmdLeftHanded);
    f.run(CmdFrets24);
    // The search modes mark every pitch class: a marker on every fret.
    f.doc.setMode(ModeScaleSearch);
    f.paint();
    QCoreApplication::processEvents();
    f.paint();
    const std::vector<NoteRegion> markers = f.view().regions().regions();
    QCOMPARE(markers.size(), std::size_t(6 * 25));
    if (fit) {
        QVERIFY(!f.view().horizontalScrollBar()->isVisible());
        QVERIFY(!f.view().verticalScrollBar()->isVisible());
    }
    for (const NoteRegion& marker : markers) {
        const QPoint at = showMarker(f, marker);
        const QString which = QString("string %1, column %2").arg(marker.string).arg(marker.column);
        QVERIFY2(surface(f)->rect().contains(at), qPrintable(which));
        QTest::mouseMove(surface(f), at);
        const NoteRegion* hovered = f.view().hovered();
        QVERIFY2(hovered, qPrintable(which));
        QCOMPARE(hovered->string, marker.string);
        QCOMPARE(hovered->column, marker.column);
        QCOMPARE(f.view().tip().text(), QString::fromStdString(marker.tipText));
        QTest::mouseMove(surface(f), QPoint(1, 1));
    }
}

void NeckViewTest::aCapoInGMajorSoundsTheOpenStringsAtIt()
{
    UiFixture f;
    f.doc.chooseKey(*findKeyByName(f.app.keys, "G"));
    f.run(CmdCapoNone + 3);
    f.paint();
    for (const NoteRegion& marker : f.view().regions().regions())
        QVERIFY2(marker.column >= 3, qPrintable(QString("string %1, column %2").arg(marker.string).arg(marker.column)));
    QCOMPARE(infoBandLines(f.doc)[1], std::string("Tuning : Standard (E-A-D-G-B-E), Capo 3"));
    // The open high E's marker sits on the capo and sounds G4.
    const NoteRegion* open = f.region(0, 12);
    QVERIFY(open);
    QCOMPARE(open->centre.x, f.view().frame().layout.noteX[12] + f.view().frame().layout.boardOrigin.x);
    f.chooseDevice();
    QTest::mouseClick(surface(f), Qt::LeftButton, Qt::NoModifier, f.pointOf(0, 12));
    QTRY_COMPARE(notesOn(f.port), std::vector<int>{67});
}

void NeckViewTest::theToolBarsSpinBoxIsTheCapoChoice()
{
    UiFixture f;
    auto* box = f.toolbar(ToolbarPlay)->findChild<QSpinBox*>("CapoSpinBox");
    QVERIFY(box);
    QCOMPARE(box->text(), QString("No capo"));
    box->setValue(4);
    QCOMPARE(f.doc.neck().capo, 4);
    QVERIFY(f.checked(CmdCapoNone + 4));
    QCOMPARE(box->text(), QString("Capo 4"));
    f.run(CmdCapoNone + 7);
    QCOMPARE(box->value(), 7);
    // Rebuilt tool bars carry a box that shows the capo.
    f.frame->rebuildToolbars();
    box = f.toolbar(ToolbarPlay)->findChild<QSpinBox*>("CapoSpinBox");
    QVERIFY(box);
    QCOMPARE(box->value(), 7);
    f.run(CmdCapoNone);
    QCOMPARE(box->value(), 0);
}

KORAMUND_UI_TEST_MAIN(NeckViewTest)
#include "neck_view_test.moc"
