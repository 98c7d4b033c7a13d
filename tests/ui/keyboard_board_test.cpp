// The board from the keyboard: the cursor's moves, Space and Ctrl+Space as
// the mouse's clicks, Enter playing the cell's note, and what a screen
// reader reads of the board and the cell.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "fretboard/FretboardDoc.h"

#include <QAccessible>
#include <QPainter>
#include <QKeyEvent>

namespace {

// Sends keys to the board's view and checks what they do to the cursor, the document, the notes
// played, the accessible texts and the picture. focusBoard comes before the first press in a test,
// as it activates the window and gives the view the focus. press repaints after each key, so the
// regions and the cursor's rectangle read next belong to the new state. The mouse test runs two
// windows side by side, one worked by keys and one by clicks, and compares their documents.
struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void focusBoard(UiFixture& f)
{
    // The window has to be active before a widget in it can hold the keyboard focus, hence the two
    // waits in this order.
    f.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.frame));
    f.view().setFocus();
    QTRY_VERIFY(f.view().hasFocus());
    f.paint();
}

void press(UiFixture& f, const Step& step)
{
    QTest::keyClick(&f.view(), step.key, step.modifiers);
    f.paint();
}

void setLeftHanded(UiFixture& f, bool on)
{
    if (f.checked(CmdLeftHanded) != on)
        f.run(CmdLeftHanded);
    QCOMPARE(f.doc.display().leftHanded != 0, on);
    f.paint();
}

} // namespace

class KeyboardBoardTest : public QObject {
    Q_OBJECT
private slots:
    void spaceActsAsTheMouseOnTheCursorsCell_data();
    void spaceActsAsTheMouseOnTheCursorsCell();
    void arrowsMoveTheCursorTheWayTheyPoint_data();
    void arrowsMoveTheCursorTheWayTheyPoint();
    void enterPlaysTheCellsNote();
    void aScreenReaderReadsTheBoardAndTheCell();
    void theCursorIsDrawnOnTheScreenOnly();
};

void KeyboardBoardTest::spaceActsAsTheMouseOnTheCursorsCell_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("leftHanded");
    // Two hands by four modes give eight rows.
    for (bool left : {false, true}) {
        const char* hand = left ? ", left-handed" : "";
        QTest::addRow("Scales%s", hand) << int(ModeScales) << left;
        QTest::addRow("Chords%s", hand) << int(ModeChords) << left;
        QTest::addRow("Scale Search%s", hand) << int(ModeScaleSearch) << left;
        QTest::addRow("Chord Search%s", hand) << int(ModeChordSearch) << left;
    }
}

void KeyboardBoardTest::spaceActsAsTheMouseOnTheCursorsCell()
{
    QFETCH(int, mode);
    QFETCH(bool, leftHanded);
    // The left-handed board is drawn mirrored, so the arrows swap to make one route visit the same
    // cells on both boards.
    const Qt::Key along = leftHanded ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key back = leftHanded ? Qt::Key_Right : Qt::Key_Left;
    // Over cells that every mode marks in A (A at string 1 fret 5, E below
    // it, C# at string 2 fret 2, A at string 3 fret 2) and cells that only
    // the search modes mark.
    const std::vector<Step> route = {
        {along}, {along}, {along}, {along}, {along}, {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Space},
        {Qt::Key_Down}, {Qt::Key_Space, Qt::ControlModifier}, {back}, {back}, {back}, {Qt::Key_Space},
        {Qt::Key_Down}, {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Home}, {Qt::Key_Space},
        {Qt::Key_End}, {Qt::Key_Up}, {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Down}, {Qt::Key_Down},
        {Qt::Key_Down}, {Qt::Key_Space}, {Qt::Key_Space, Qt::ControlModifier},
    };
    // Both windows get the same device, mode and hand, so a difference between them can come only
    // from the input.
    UiFixture keys;
    UiFixture mouse;
    for (UiFixture* f : {&keys, &mouse}) {
        f->chooseDevice();
        f->doc.setMode(mode);
        setLeftHanded(*f, leftHanded);
    }
    focusBoard(keys);
    for (const Step& step : route) {
        // Taken before the key is sent, so the click goes to the cell the key acted on.
        const BoardCursor at = keys.view().cursor();
        press(keys, step);
        if (step.key != Qt::Key_Space)
            continue;
        // The same cell clicked with the mouse, where a marker is drawn.
        const int column = at.column(mouse.doc.neck());
        // Without a marker there is nothing to click: the mouse's document stays as it was, and
        // the comparison then requires that Space changed nothing either.
        if (mouse.region(at.string, column)) {
            QTest::mouseClick(mouse.view().viewport(), Qt::LeftButton, step.modifiers,
                              mouse.pointOf(at.string, column));
            mouse.paint();
        }
        // Compared after each Space rather than once at the end, so a second toggle cannot hide a
        // difference made by the first.
        QCOMPARE(keys.doc.selectionGrid(), mouse.doc.selectionGrid());
        QCOMPARE(keys.doc.selectedPitches(), mouse.doc.selectedPitches());
        QCOMPARE(keys.doc.selectionFlag(), mouse.doc.selectionFlag());
    }
    QTRY_COMPARE(notesOn(keys.port), notesOn(mouse.port));
    const auto pitches = keys.doc.selectedPitches();
    // Two documents that nothing touched would also be equal, so the route must have left a mark,
    // a selected pitch or a played note.
    QVERIFY2(keys.doc.countMarked() > 0 || std::count(pitches.begin(), pitches.end(), true) > 0 ||
                 !notesOn(keys.port).empty(),
             "the route met the notes shown");
}

void KeyboardBoardTest::arrowsMoveTheCursorTheWayTheyPoint_data()
{
    QTest::addColumn<bool>("leftHanded");
    QTest::newRow("right-handed") << false;
    QTest::newRow("left-handed") << true;
}

void KeyboardBoardTest::arrowsMoveTheCursorTheWayTheyPoint()
{
    QFETCH(bool, leftHanded);
    UiFixture f;
    setLeftHanded(f, leftHanded);
    focusBoard(f);
    press(f, {Qt::Key_Home});
    const Qt::Key towardsTheBody = leftHanded ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key towardsTheNut = leftHanded ? Qt::Key_Right : Qt::Key_Left;
    QRect before = f.view().cursorRect();
    press(f, {towardsTheBody});
    QCOMPARE(f.view().cursor().fret, 1);
    QRect after = f.view().cursorRect();
    // Towards the body means a smaller x on the left-handed board and a larger one on the
    // right-handed.
    QVERIFY2(leftHanded ? after.center().x() < before.center().x() : after.center().x() > before.center().x(),
             "the cursor moves the way the key points");
    // From fret 1 the first press reaches 0 and the second must stay there, not wrap or go below
    // the open string.
    press(f, {towardsTheNut});
    press(f, {towardsTheNut});
    QCOMPARE(f.view().cursor().fret, 0);
    press(f, {Qt::Key_End});
    QCOMPARE(f.view().cursor().fret, f.doc.neck().frets);
    before = f.view().cursorRect();
    press(f, {Qt::Key_Down});
    QCOMPARE(f.view().cursor().string, 1);
    QVERIFY2(f.view().cursorRect().center().y() > before.center().y(), "Down goes to the string drawn below");
    // Eight presses are more than a six-string guitar needs from string index 1; the cursor must
    // stop at index 5.
    for (int i = 0; i < 8; ++i)
        press(f, {Qt::Key_Down});
    QCOMPARE(f.view().cursor().string, f.doc.currentInstrument()->stringCount - 1);
}

void KeyboardBoardTest::enterPlaysTheCellsNote()
{
    UiFixture f;
    f.chooseDevice();
    focusBoard(f);
    // String 1 (high E) open, then fret 3: G, which A major leaves out.
    press(f, {Qt::Key_Return});
    // MIDI note 64 is the open high E; three frets up give 64 + 3 = 67, the G expected below.
    QTRY_COMPARE(notesOn(f.port), std::vector<int>{64});
    f.port.clear();
    for (int i = 0; i < 3; ++i)
        press(f, {Qt::Key_Right});
    // Key_Enter is the keypad's key and Key_Return the main one; both must play.
    press(f, {Qt::Key_Enter});
    QTRY_COMPARE(notesOn(f.port), std::vector<int>{67});
    // Playing a cell leaves no mark on it.
    QCOMPARE(f.doc.countMarked(), 0);
}

void KeyboardBoardTest::aScreenReaderReadsTheBoardAndTheCell()
{
    UiFixture f;
    focusBoard(f);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&f.view());
    QVERIFY(board);
    QCOMPARE(board->text(QAccessible::Name), QString("Fretboard"));
    QCOMPARE(board->text(QAccessible::Description), QString("Guitar, Standard tuning, A Major, Scales mode"));
    // The board offers one child, the cursor's cell, instead of one for each fret. Its text
    // follows the cursor, so the interface fetched here serves for all the steps below.
    QCOMPARE(board->childCount(), 1);
    QAccessibleInterface* cell = board->child(0);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(board->focusChild(), cell);

    // Spoken strings count from 1, while the document counts from 0. The degree is left out for a
    // note outside the scale: F is not in A major, but F# is its sixth.
    const struct {
        Qt::Key key;
        const char* text;
    } steps[] = {
        {Qt::Key_Home, "string 1, open, E, degree 5"},
        {Qt::Key_Right, "string 1, fret 1, F"},
        {Qt::Key_Right, "string 1, fret 2, F#, degree 6"},
        {Qt::Key_Down, "string 2, fret 2, C#, degree 3"},
    };
    for (const auto& step : steps) {
        press(f, {step.key});
        QCOMPARE(cell->text(QAccessible::Name), QString(step.text));
        QCOMPARE(board->focusChild(), cell);
    }
    QVERIFY(cell->rect().isValid());
    QVERIFY(board->rect().contains(cell->rect()));
    // This is the cell under the cursor, string index 1 at fret 2, so its text gains "selected"
    // without another key.
    f.doc.markCell(1, f.doc.neck().columnOfFret(2));
    QCOMPARE(cell->text(QAccessible::Name), QString("string 2, fret 2, C#, degree 3, selected"));
    QVERIFY(cell->state().selected);
}

void KeyboardBoardTest::theCursorIsDrawnOnTheScreenOnly()
{
    UiFixture f;
    f.paint();
    // Grabbed before the board has the focus, so this picture is the one without a cursor.
    const QImage without = f.view().viewport()->grab().toImage();
    focusBoard(f);
    press(f, {Qt::Key_Right});
    const QImage with = f.view().viewport()->grab().toImage();
    QVERIFY2(with != without, "the cursor shows on the screen");
    const QRect cell = f.view().cursorRect();
    // Outside the cursor's cell the screen is as it was.
    QImage outside = with.copy();
    QImage outsideBefore = without.copy();
    // The same rectangle is blacked out in both pictures, 3 pixels wider on each side to take in
    // the edge of the cursor's outline; what remains must be identical.
    for (QImage* image : {&outside, &outsideBefore}) {
        QPainter painter(image);
        painter.fillRect(cell.adjusted(-3, -3, 3, 3), Qt::black);
    }
    QCOMPARE(outside, outsideBefore);
    // The kept picture, which Save, Copy and Print use, holds no cursor.
    const QImage captured = f.view().capturedImage().toImage();
    // The captured picture was taken while the cursor showed. Had it held the cursor, the one
    // taken after the focus is gone would differ.
    f.view().clearFocus();
    f.paint();
    QCOMPARE(f.view().capturedImage().toImage(), captured);
}

KORAMUND_UI_TEST_MAIN(KeyboardBoardTest)
#include "keyboard_board_test.moc"
