// Voicings and Positions in the window: the positions stepped through from
// the Mode menu with the rest of the board dimmed and played from the
// lowest note up, and a chosen voicing marked on the board and strummed.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "fretboard/NoteMarker.h"
#include "support/NamedRecords.h"
#include "ui/fingering/FingeringPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace {

// Drives a whole window through UiFixture to check scale positions reached by commands and chord
// voicings picked from the panel's list. Each test reads the outcome back from the document's
// marks and the notes sent to the fixture's port, the first also from the panel's texts.
// markedCells turns the marks into string and column pairs, ordered by string and then column, so
// they can be counted or compared with a written list.
std::vector<std::pair<int, int>> markedCells(const FretboardDoc& doc)
{
    std::vector<std::pair<int, int>> cells;
    for (int s = 0; s < doc.currentInstrument()->stringCount; ++s) {
        // Columns are not fret numbers: the checks below find fret 1 in column 0, fret 5 in column
        // 4 and the open string in column 12.
        for (int c = 0; c < doc.neck().columns(); ++c) {
            if (doc.isMarked(s, c))
                cells.push_back({s, c});
        }
    }
    return cells;
}

void settle()
{
    // The second round handles updates queued while the first one ran, before the test reads the
    // panel.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class FingeringPanelTest : public QObject {
    Q_OBJECT
private slots:
    void positionsStepAndDimTheRest();
    void aChosenVoicingIsMarkedAndStrummed();
};

void FingeringPanelTest::positionsStepAndDimTheRest()
{
    UiFixture f;
    f.chooseDevice();
    f.doc.chooseKey(*findKeyByName(f.app.keys, "A"));
    f.doc.chooseScale(*findByName(f.app.scales, "Pentatonic Minor"));
    QVERIFY(f.enabled(CmdNextPosition));
    // The first step opens the panel on position 1 instead of stepping past it, so two more reach
    // Box 3.
    f.run(CmdNextPosition);
    FingeringPanel& panel = f.part<FingeringPanel>();
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.systemChoice().currentText(), QString("Boxes"));
    QCOMPARE(panel.positionText().text(), QString("1 of 5: Box 1, frets 0-3"));
    QVERIFY(f.doc.fingeringShown());
    // Two notes on each of six strings: 2 x 6 = 12.
    QCOMPARE(markedCells(f.doc).size(), 12u);

    f.run(CmdNextPosition);
    f.run(CmdNextPosition);
    QCOMPARE(panel.positionText().text(), QString("3 of 5: Box 3, frets 5-8"));
    // String 5, the low E, holds A and C at the fifth and eighth frets.
    QVERIFY(f.doc.isMarked(5, 4) && f.doc.isMarked(5, 7));
    // A marker is lit when its fill is the full colour of its pitch; the lit ones must number the
    // box's 12 cells.
    int lit = 0, dim = 0;
    for (const NoteMarker& m : noteMarkers(f.doc, false))
        (m.fill == f.doc.noteColour(m.pitch) ? lit : dim) += 1;
    QCOMPARE(lit, 12);
    QVERIFY(dim > 0);

    f.run(CmdPreviousPosition);
    QCOMPARE(panel.positionText().text(), QString("2 of 5: Box 2, frets 2-5"));
    f.run(CmdPreviousPosition);
    f.run(CmdPreviousPosition);
    // The positions go round.
    QCOMPARE(panel.positionText().text(), QString("5 of 5: Box 5, frets 9-12"));

    // A key change keeps the box and moves it.
    f.doc.chooseKey(*findKeyByName(f.app.keys, "E"));
    settle();
    // Only the start is compared, because the fret range moves with the key.
    QVERIFY(panel.positionText().text().startsWith("5 of 5: Box 5"));
    QVERIFY(f.doc.fingeringShown());

    f.port.clear();
    f.view().play(PlayRequest::Ascending);
    QTRY_COMPARE(notesOn(f.port).size(), markedCells(f.doc).size());
    const std::vector<int> notes = notesOn(f.port);
    // Equal neighbours pass, as one pitch can lie on two strings.
    QVERIFY(std::is_sorted(notes.begin(), notes.end()));

    panel.systemChoice().setCurrentText("CAGED");
    QVERIFY(panel.positionText().text().contains(" Shape, frets "));
    // Drop D lowers one string alone, so the tuning is no transposition of the standard one.
    f.doc.chooseTuning(*findByName(f.app.instruments, "Guitar")->findTuning("Drop D"));
    settle();
    QCOMPARE(panel.positionText().text(), QString("CAGED needs a guitar in standard tuning or a transposition of it"));
}

void FingeringPanelTest::aChosenVoicingIsMarkedAndStrummed()
{
    UiFixture f;
    f.chooseDevice();
    f.doc.setMode(ModeChords);
    f.setKeyAndChord("C", "Major");
    f.run(CmdFingeringPanel);
    FingeringPanel& panel = f.part<FingeringPanel>();
    QListWidget& list = panel.voicingList();
    const QList<QListWidgetItem*> open = list.findItems("x32010  C E G C E", Qt::MatchExactly);
    QCOMPARE(open.size(), 1);
    list.setCurrentItem(open.front());
    QVERIFY(f.doc.fingeringShown());
    // x32010 from the low string: A string fret 3, D fret 2, G open, B fret 1, high E open.
    const std::vector<std::pair<int, int>> cells = {{0, 12}, {1, 0}, {2, 12}, {3, 1}, {4, 2}};
    // In markedCells order the high E comes first; the muted low E, string 5, has no entry.
    QCOMPARE(markedCells(f.doc), cells);

    f.port.clear();
    emit panel.voicingList().itemDoubleClicked(open.front());
    QTRY_COMPARE(notesOn(f.port).size(), 5u);
    QCOMPARE(notesOn(f.port), (std::vector<int>{48, 52, 55, 60, 64}));

    panel.bassChoice().setCurrentText("E");
    QVERIFY(list.count() > 0);
    for (int row = 0; row < list.count(); ++row)
        QVERIFY2(list.item(row)->text().section("  ", 1).startsWith("E"), qPrintable(list.item(row)->text()));
    panel.adjacentChoice().setChecked(true);
    for (int row = 0; row < list.count(); ++row) {
        // An x between sounding strings fails: 3x2010 would match the pattern, while x32010 does
        // not, since nothing stands before its x.
        const QString notation = list.item(row)->text().section("  ", 0, 0);
        QVERIFY2(!notation.contains(QRegularExpression("[0-9-]x+[0-9]")), qPrintable(notation));
    }
}

KORAMUND_UI_TEST_MAIN(FingeringPanelTest)
#include "fingering_panel_test.moc"
