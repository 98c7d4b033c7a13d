// The fretboard's mouse handling: clicks, Ctrl-clicks, rubber bands, the
// open-string rule of Chords mode, the search modes' toggling with Hide
// Unselected and Invert, free play, the context menu and the tip.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "ui/view/NoteTip.h"

#include <QMenu>

#include <set>

namespace {

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto NoKeys = Qt::NoModifier;

// The view scrolls, so mouse events belong to its viewport and every point used here is in
// viewport coordinates.
QWidget* surface(UiFixture& f)
{
    return f.view().viewport();
}

// The markers that can be hit are those of the last paint, so pending painting is carried out
// before the test looks at regions or clicks again.
void click(UiFixture& f, QPoint at, Qt::KeyboardModifiers keys = NoKeys)
{
    QTest::mouseClick(surface(f), Qt::LeftButton, keys, at);
    f.paint();
}

// The modifiers go with the press and the release only; the moves between them carry none. The
// halfway move makes the band grow in steps, as under a real hand.
void drag(UiFixture& f, QPoint from, QPoint to, Qt::KeyboardModifiers keys = NoKeys)
{
    QTest::mousePress(surface(f), Qt::LeftButton, keys, from);
    QTest::mouseMove(surface(f), (from + to) / 2);
    QTest::mouseMove(surface(f), to);
    QTest::mouseRelease(surface(f), Qt::LeftButton, keys, to);
    f.paint();
}

// A rectangle around two markers, a few pixels beyond their centres.
std::pair<QPoint, QPoint> around(QPoint a, QPoint b)
{
    // Taking the smaller and larger coordinates lets the two markers be given in any order. The
    // margins also give a band along one string some height: both centres have the same y, and 6
    // pixels each way make it 12.
    return {QPoint(std::min(a.x(), b.x()) - 3, std::min(a.y(), b.y()) - 6),
            QPoint(std::max(a.x(), b.x()) + 3, std::max(a.y(), b.y()) + 6)};
}

// Counts over the whole grid, open strings included, so a test can show that nothing besides the
// cells it names was marked.
int markedCells(const FretboardDoc& doc)
{
    int n = 0;
    for (const auto& row : doc.selectionGrid())
        for (int cell : row)
            n += cell ? 1 : 0;
    return n;
}

// A pitch class is drawn at many places on the neck; the set reduces them to which pitches appear
// at all.
std::set<PitchClass> drawnPitches(UiFixture& f)
{
    std::set<PitchClass> pitches;
    for (const NoteRegion& r : f.view().regions().regions())
        pitches.insert(r.pitchClass);
    return pitches;
}

// Writes a menu as plain texts: "|" for a separator and " (off)" after a disabled entry. The
// ampersands of the shortcuts are kept, so expected lists must contain them.
QStringList entries(QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QString("|") : action->text() + (action->isEnabled() ? "" : " (off)"));
    return texts;
}

// Opens the context menu of the current mode and chooses an enabled entry.
void chooseFromMenu(UiFixture& f, const QString& text)
{
    // The menu is never opened on screen, so nothing blocks. It is owned here and has to outlive
    // the trigger() call. A failed check leaves only this helper, and the calling test runs on.
    std::unique_ptr<QMenu> menu = f.view().contextMenuFor();
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QVERIFY(action->isEnabled());
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable("no entry " + text));
}

} // namespace

class ViewInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlClickTwiceSetsThenClearsAndKeepsTheFlag();
    void plainClickPlaysTheNoteAndMarksNothing();
    void rubberBandWithoutCtrlReplacesTheSelection();
    void rubberBandWithCtrlTogglesWhatItMeets();
    void rubberBandMeetingNothingClearsTheFlag();
    void narrowDragCountsAsAClickAtThePress();
    void chordsRubberBandKeepsOnlyTheOpenString();
    void searchModeClickTogglesThePitchClass();
    void markersThatAreNoLongerDrawnCannotBeClicked();
    void hideUnselectedAndInvertInChordSearch();
    void freePlaySoundsNotesOnlyOutsideTheSearchModes();
    void aDeviceThatCannotOpenIsToldOnceForAWholeFreePlaySweep();
    void contextMenuEntriesByMode();
    void performSearchHasTheMenusRuleEverywhere();
    void tipAppearsAfterTheDelayAboveThePointer();
    void autoChordVoicingPicksTheCMajorShape();
    void playTuningCommandPlaysTheOpenStrings();
    void contextMenuPlaysWhatThePlayCommandsPlay();
    void withoutADeviceEachRequestAsksAndNoSendsNothing();
};

void ViewInteractionTest::ctrlClickTwiceSetsThenClearsAndKeepsTheFlag()
{
    // Grid columns of fretted notes are one less than the fret, so fret 5 is column 4.
    UiFixture f;
    // String 0 (high E), fret 5 is A: in A major.
    const QPoint a = f.pointOf(0, 4);
    QVERIFY(a.x() >= 0);
    click(f, a, Ctrl);
    QCOMPARE(f.doc.selectionGrid()[0][4], 1);
    QVERIFY(f.doc.selectionFlag());
    QVERIFY(f.enabled(CmdPlayAscending));
    click(f, a, Ctrl);
    QCOMPARE(f.doc.selectionGrid()[0][4], 0);
    // The flag stays set though no cell is marked any more, and the play commands go by the flag
    // and not by the number of marks.
    QVERIFY(f.doc.selectionFlag());
    QVERIFY(f.enabled(CmdPlayAscending));
}

void ViewInteractionTest::plainClickPlaysTheNoteAndMarksNothing()
{
    UiFixture f;
    // With a device chosen the click can play straight away and does not raise a question first.
    f.chooseDevice();
    const int paints = f.view().paintCount();
    click(f, f.pointOf(0, 4));
    // The note reaches the port some time after the click, so the check is repeated until it does.
    // The open high E is 64 and each fret adds one: 64 + 5 = 69.
    QTRY_COMPARE(notesOn(f.port), std::vector<int>{64 + 5});
    QCOMPARE(markedCells(f.doc), 0);
    // The paint count stays the same although click() ends in paint(), so playing a note must not
    // ask for a redraw.
    QCOMPARE(f.view().paintCount(), paints);
}

void ViewInteractionTest::rubberBandWithoutCtrlReplacesTheSelection()
{
    UiFixture f;
    // A mark outside the coming band, there to show that a drag without Ctrl drops earlier marks.
    click(f, f.pointOf(0, 4), Ctrl);
    // String 1 (B): frets 2 (C#) and 3 (D) are in A major.
    auto [from, to] = around(f.pointOf(1, 1), f.pointOf(1, 2));
    drag(f, from, to);
    QCOMPARE(f.doc.selectionGrid()[1][1], 1);
    QCOMPARE(f.doc.selectionGrid()[1][2], 1);
    QCOMPARE(f.doc.selectionGrid()[0][4], 0);
    QCOMPARE(markedCells(f.doc), 2);
    QVERIFY(f.doc.selectionFlag());
}

void ViewInteractionTest::rubberBandWithCtrlTogglesWhatItMeets()
{
    UiFixture f;
    // One mark outside the band and one inside it. With Ctrl the outer one stays, the inner one is
    // cleared, and the unmarked note beside it is set.
    click(f, f.pointOf(0, 4), Ctrl);
    click(f, f.pointOf(1, 1), Ctrl);
    auto [from, to] = around(f.pointOf(1, 1), f.pointOf(1, 2));
    drag(f, from, to, Ctrl);
    QCOMPARE(f.doc.selectionGrid()[1][1], 0);
    QCOMPARE(f.doc.selectionGrid()[1][2], 1);
    QCOMPARE(f.doc.selectionGrid()[0][4], 1);
}

void ViewInteractionTest::rubberBandMeetingNothingClearsTheFlag()
{
    UiFixture f;
    click(f, f.pointOf(0, 4), Ctrl);
    // Between the first two strings, clear of every marker.
    const QPoint e = f.pointOf(0, 11), b = f.pointOf(1, 11);
    // Halfway between the strings and 6 pixels to either side, the band is 12 high and 20 wide and
    // reaches no marker.
    const int middle = (e.y() + b.y()) / 2;
    drag(f, QPoint(e.x() - 40, middle - 6), QPoint(e.x() - 20, middle + 6), Ctrl);
    // The old mark survives while the flag goes, so the two are separate state: the flag can be
    // off with a cell marked, and on with none.
    QCOMPARE(f.doc.selectionGrid()[0][4], 1);
    QVERIFY(!f.doc.selectionFlag());
}

void ViewInteractionTest::narrowDragCountsAsAClickAtThePress()
{
    UiFixture f;
    const QPoint a = f.pointOf(0, 4);
    // 10 pixels wide and 40 high is taken as a click, while the band of 20 by 12 in the test above
    // is not: width decides, not height. The mark goes to the marker under the press, wherever the
    // button is released.
    drag(f, a, a + QPoint(10, 40), Ctrl);
    QCOMPARE(f.doc.selectionGrid()[0][4], 1);
    QCOMPARE(markedCells(f.doc), 1);
}

void ViewInteractionTest::chordsRubberBandKeepsOnlyTheOpenString()
{
    UiFixture f;
    f.run(CmdModeChords);
    f.setKeyAndChord("C", "Major");
    // String 0 (high E): the open E and fret 3 (G) are notes of C major.
    const QPoint open = f.pointOf(0, Neck{}.openColumn()), g = f.pointOf(0, 2);
    QVERIFY(open.x() >= 0 && g.x() >= 0);
    auto [from, to] = around(open, g);
    drag(f, from, to);
    QCOMPARE(f.doc.selectionGrid()[0][Neck{}.openColumn()], 1);
    // G was drawn and inside the band, yet it is left out because the open string wins.
    QCOMPARE(f.doc.selectionGrid()[0][2], 0);
    QCOMPARE(markedCells(f.doc), 1);
}

void ViewInteractionTest::markersThatAreNoLongerDrawnCannotBeClicked()
{
    UiFixture f;
    f.run(CmdModeScaleSearch);
    f.paint();
    const QPoint a = f.pointOf(0, 4);
    QVERIFY(a.x() >= 0);
    // An instrument without tunings leaves nothing to draw.
    InstrumentDef bare;
    bare.stringCount = 6;
    f.doc.chooseInstrument(f.app.instruments.append(bare));
    f.paint();

    QVERIFY(f.view().regions().regions().empty());
    QTest::mouseMove(surface(f), a);
    QVERIFY(!f.view().hovered());
    click(f, a);
    // The point was an A, pitch class 0. Had the old marker still taken clicks, Scale Search would
    // have selected it.
    QVERIFY(!f.doc.isNoteSelected(0));
    // Qt Test drops a move to the point it last moved to, even in the next
    // window: the next tests start by moving to the same marker.
    QTest::mouseMove(surface(f), QPoint(1, 1));
}

void ViewInteractionTest::searchModeClickTogglesThePitchClass()
{
    UiFixture f;
    f.run(CmdModeScaleSearch);
    f.paint();
    const NoteRegion* r = f.region(0, 7); // fret 8 of the high E string: C
    QVERIFY(r);
    // Copied out before the click, because click() repaints and the regions may be replaced. The
    // region is looked up afresh afterwards for the same reason.
    const PitchClass c = r->pitchClass;
    QCOMPARE(r->tipText, std::string("Click to include C"));
    click(f, f.pointOf(0, 7));
    QVERIFY(f.doc.isNoteSelected(c));
    QCOMPARE(f.region(0, 7)->tipText, std::string("Click to exclude C"));
    // Every marker of the pitch class changes with it.
    click(f, f.pointOf(4, 2)); // fret 3 of the A string: C again
    QVERIFY(!f.doc.isNoteSelected(c));
    // Search modes select pitch classes and leave the grid of marked cells alone.
    QCOMPARE(markedCells(f.doc), 0);
}

void ViewInteractionTest::hideUnselectedAndInvertInChordSearch()
{
    UiFixture f;
    f.run(CmdModeChordSearch);
    f.paint();
    click(f, f.pointOf(0, 7)); // C
    click(f, f.pointOf(0, 11)); // E
    chooseFromMenu(f, "&Hide Unselected");
    f.paint();
    // C is 3 and E is 7, counted in semitones from A.
    QCOMPARE(drawnPitches(f), (std::set<PitchClass>{3, 7}));
    chooseFromMenu(f, "&Invert Selection");
    f.paint();
    // Inverting with Hide Unselected still on must draw the other ten pitch classes and drop C and
    // E.
    std::set<PitchClass> others;
    for (PitchClass p = 0; p < 12; ++p)
        if (p != 3 && p != 7)
            others.insert(p);
    QCOMPARE(drawnPitches(f), others);
    chooseFromMenu(f, "&Deselect All");
    f.paint();
    // Nothing is selected now and the unselected notes are still hidden, so the board has no
    // markers left.
    QVERIFY(f.view().regions().empty());
}

void ViewInteractionTest::freePlaySoundsNotesOnlyOutsideTheSearchModes()
{
    UiFixture f;
    f.chooseDevice();
    f.run(CmdFreePlay);
    QVERIFY(f.doc.freePlay());
    QTest::mouseMove(surface(f), f.pointOf(0, 4));
    QTRY_COMPARE(notesOn(f.port), std::vector<int>{69});
    // One pixel further is still the same marker, and a note sounds on entering a marker, not on
    // every move.
    QTest::mouseMove(surface(f), f.pointOf(0, 4) + QPoint(1, 0));
    QCOMPARE(notesOn(f.port), std::vector<int>{69});

    // The player is stopped before the port is cleared, so that nothing left over from the first
    // note lands in the emptied record.
    f.player.stopPlayer();
    f.port.clear();
    f.run(CmdModeScaleSearch);
    f.paint();
    QTest::mouseMove(surface(f), f.pointOf(1, 4));
    QTest::mouseMove(surface(f), f.pointOf(2, 4));
    // Notes arrive late, so an empty port proves something only after a pause in which one could
    // have come.
    QTest::qWait(50);
    QVERIFY(notesOn(f.port).empty());
}

void ViewInteractionTest::aDeviceThatCannotOpenIsToldOnceForAWholeFreePlaySweep()
{
    UiFixture f;
    f.port.setOpenFails(true);
    f.chooseDevice();
    f.run(CmdFreePlay);
    // The points are gathered before any mouse move, so the loop does not walk the region list
    // while events are handled. Centres are in board coordinates; taking off the scroll position
    // gives the viewport point.
    std::vector<QPoint> markers;
    for (const NoteRegion& r : f.view().regions().regions())
        markers.push_back(QPoint(r.centre.x, r.centre.y) - f.view().scrollPosition());
    QVERIFY(markers.size() > 10);
    for (const QPoint& point : markers) {
        QTest::mouseMove(surface(f), point);
        // Lets each failed attempt be handled before the next marker is entered, so the sweep
        // makes many separate requests.
        QTest::qWait(2);
    }
    QTRY_COMPARE(f.prompt.messageCount, 1);
    // The first wait ends as soon as one message is shown. This one leaves time for a second,
    // which must not come.
    QTest::qWait(50);
    QCOMPARE(f.prompt.messageCount, 1);
    QCOMPARE(f.prompt.lastText, std::string("Error opening MIDI device \"Recorder\": port gone"));
    QVERIFY(f.port.messages().empty());
}

void ViewInteractionTest::contextMenuEntriesByMode()
{
    UiFixture f;
    // Nothing has been marked yet, so both play entries are present but disabled.
    auto menu = f.view().contextMenuFor();
    QCOMPARE(entries(*menu), (QStringList{"Play &Descending (off)", "Play &Ascending (off)", "|", "&Deselect All"}));

    f.run(CmdModeChords);
    // A single mark is enough to enable the play entries. Chords mode also brings Pluck and
    // Tuning.
    f.doc.markCell(1, 1);
    menu = f.view().contextMenuFor();
    QCOMPARE(entries(*menu), (QStringList{"Play &Descending", "Play &Ascending", "&Pluck", "&Tuning", "|",
                                          "&Deselect All"}));

    f.run(CmdModeScaleSearch);
    // Two selected notes are what Perform Search needs to be enabled.
    f.doc.toggleNoteSelected(3);
    f.doc.toggleNoteSelected(7);
    f.doc.setHideUnselected(true);
    menu = f.view().contextMenuFor();
    QCOMPARE(entries(*menu), (QStringList{"&Perform Search", "|", "&Deselect All", "&Invert Selection",
                                          "&Hide Unselected"}));
    // Hide Unselected is the last entry, and its check mark shows the document's setting.
    QVERIFY(menu->actions().back()->isChecked());

    f.run(CmdModeScales);
    f.run(CmdFreePlay);
    // During free play outside the search modes no menu is made at all, and the caller gets a null
    // pointer.
    QVERIFY(!f.view().contextMenuFor());
}

void ViewInteractionTest::performSearchHasTheMenusRuleEverywhere()
{
    UiFixture f;
    for (int mode : {CmdModeScaleSearch, CmdModeChordSearch}) {
        // The second round again expects the command disabled at zero notes, so changing the
        // search mode must leave none of the first round's notes selected.
        f.run(mode);
        // Two selected notes, whatever the search.
        for (int selected = 0; selected <= 3; ++selected) {
            // Each pass adds one new note, pitch classes 2, 4 and 6, so the loop variable equals
            // the number selected.
            if (selected > 0)
                f.doc.toggleNoteSelected(PitchClass(2 * selected));
            const bool expected = selected >= 2;
            QCOMPARE(f.enabled(CmdPerformSearch), expected);
            QCOMPARE(f.view().contextMenuFor()->actions().front()->isEnabled(), expected);
        }
    }
}

void ViewInteractionTest::tipAppearsAfterTheDelayAboveThePointer()
{
    UiFixture f;
    NoteTip& tip = f.view().tip();
    const QPoint a = f.pointOf(0, 4);
    QTest::mouseMove(surface(f), a);
    // The request is made as soon as the pointer enters the marker, but the tip shows only once
    // its delay has run out.
    QVERIFY(tip.isRequested());
    QVERIFY(!tip.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 3000);
    const QPoint global = surface(f)->mapToGlobal(a);
    // The tip's corner is 10 pixels left of and 30 above the pointer, in screen coordinates.
    QCOMPARE(tip.tipRect().topLeft(), global - QPoint(10, 30));
    QCOMPARE(tip.text(), QString("A"));

    // On to the next marker without crossing empty board: the tip stays.
    QTest::mouseMove(surface(f), f.pointOf(0, 6));
    QCOMPARE(tip.text(), QString("A"));
    QCOMPARE(tip.tipRect().topLeft(), global - QPoint(10, 30));

    const QPoint e = f.pointOf(0, 11), b = f.pointOf(1, 11);
    // Empty board midway between two strings. Leaving the markers withdraws the request and hides
    // the tip at once, without a delay.
    QTest::mouseMove(surface(f), QPoint(e.x() - 30, (e.y() + b.y()) / 2));
    QVERIFY(!tip.isRequested());
    QVERIFY(!tip.isVisible());
}

void ViewInteractionTest::autoChordVoicingPicksTheCMajorShape()
{
    UiFixture f;
    f.app.preferences.values.autoChordVoicing = 1;
    f.run(CmdModeChords);
    f.setKeyAndChord("C", "Major");
    // Moving over the marker is enough; no click is needed for the voicing to be marked.
    QTest::mouseMove(surface(f), f.pointOf(4, 2)); // the C at fret 3 of the A string
    // Starts with all cells zero and is compared as a whole, so a mark anywhere else fails the
    // test as well.
    FretboardDoc::SelectionGrid expected{};
    expected[0][2] = 1; // G at 3
    expected[1][4] = 1; // E at 5
    expected[2][4] = 1; // C at 5
    expected[3][4] = 1; // G at 5
    expected[4][2] = 1; // C at 3
    expected[5][2] = 1; // G at 3
    QCOMPARE(f.doc.selectionGrid(), expected);
    QVERIFY(f.doc.selectionFlag());
    QVERIFY(f.enabled(CmdPlayPluck));
}

void ViewInteractionTest::playTuningCommandPlaysTheOpenStrings()
{
    UiFixture f;
    f.chooseDevice();
    // The smallest delays keep the test short. The order still counts: from the lowest string, 40,
    // up to the high E, 64.
    f.app.preferences.values.tuningNoteDelay = 1;
    f.app.preferences.values.noteDuration = 1;
    f.run(CmdPlayTuning);
    QTRY_COMPARE(notesOn(f.port), (std::vector<int>{40, 45, 50, 55, 59, 64}));
}

void ViewInteractionTest::contextMenuPlaysWhatThePlayCommandsPlay()
{
    UiFixture f;
    f.chooseDevice();
    f.app.preferences.values.tuningNoteDelay = 1;
    f.app.preferences.values.chordNoteDelay = 1;
    f.app.preferences.values.noteDuration = 1;
    f.run(CmdModeChords);
    // Records one playback: empty the port, start, wait for the given number of notes, then stop
    // the player so nothing runs on into the next recording.
    auto heard = [&f](auto start, std::size_t count) {
        f.port.clear();
        start();
        // QTRY_COMPARE leaves its function with a plain return when it fails, which would not
        // compile in a lambda that returns a vector. The inner lambda takes that return.
        [&] { QTRY_COMPARE(notesOn(f.port).size(), count); }();
        f.player.stopPlayer();
        return notesOn(f.port);
    };
    const std::vector<int> tuning{40, 45, 50, 55, 59, 64};
    QCOMPARE(heard([&] { f.run(CmdPlayTuning); }, 6), tuning);
    QCOMPARE(heard([&] { chooseFromMenu(f, "&Tuning"); }, 6), tuning);

    // A on the first string at fret 5, G on the sixth at fret 3.
    f.doc.markCell(0, 4);
    f.doc.markCell(5, 2);
    const std::pair<int, const char*> requests[] = {{CmdPlayAscending, "Play &Ascending"},
                                                    {CmdPlayDescending, "Play &Descending"},
                                                    {CmdPlayPluck, "&Pluck"}};
    std::vector<std::vector<int>> played;
    for (const auto& [command, entry] : requests) {
        // The command is copied under a new name because C++17 does not let a lambda capture a
        // structured binding.
        const std::vector<int> byCommand = heard([&, id = command] { f.run(id); }, 2);
        QCOMPARE(heard([&, text = entry] { chooseFromMenu(f, text); }, 2), byCommand);
        // Sorted, so that only the notes are compared. Pluck is held to no particular order, just
        // to the same one from the menu as from the command.
        std::vector<int> sorted = byCommand;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (std::vector<int>{43, 69}));
        played.push_back(byCommand);
    }
    // Indices follow the order of the requests: 0 is ascending and 1 descending, which must be the
    // same two notes reversed.
    QCOMPARE(played[1], (std::vector<int>{played[0][1], played[0][0]}));
}

void ViewInteractionTest::withoutADeviceEachRequestAsksAndNoSendsNothing()
{
    UiFixture f;
    // No device is chosen here, so the click on a marker raises the question, and the command
    // below raises it again. A refusal is not remembered: two requests, two questions.
    click(f, f.pointOf(0, 4));
    f.run(CmdPlayTuning);
    QTest::qWait(20);
    QCOMPARE(f.prompt.questionCount, 2);
    QCOMPARE(f.prompt.lastTitle, std::string("Device Select"));
    QVERIFY(f.port.messages().empty());
}

// As Q_OBJECT is used in this source file, the moc output must be included here, after the class.
KORAMUND_UI_TEST_MAIN(ViewInteractionTest)
#include "view_interaction_test.moc"
