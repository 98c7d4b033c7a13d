// Notes from a MIDI instrument in the window, through the injecting input:
// the search selection they toggle, the search window searching again, the
// cells marked in Scales mode, the echo to the output device and the report
// of an input that is gone.
#include "UiFixture.h"

#include "fretboard/PlayedNote.h"
#include "support/NamedChild.h"
#include "support/NamedRecords.h"
#include "ui/NoteInput.h"
#include "ui/search/SearchDlg.h"

#include <QLabel>
#include <QTreeView>

#include <set>

// The data table passes whole message lists through addColumn and QFETCH, which look a column's
// type up by its meta type.
Q_DECLARE_METATYPE(std::vector<MidiMessage>)

namespace {

using Notes = std::vector<int>;

NoteInput& input(UiFixture& f)
{
    return f.noteInput();
}

// Sends the messages from the input's thread and lets the window take them.
void play(UiFixture& f, const std::vector<MidiMessage>& messages)
{
    f.input.inject(messages);
    // The window takes the messages in its event loop, so a check right after play() would still
    // see the old state without this.
    QCoreApplication::processEvents();
}

// Order and repeats are kept, so {55, 55, 55} becomes three strikes. The velocity must stay above
// 0, or the messages would count as releases.
std::vector<MidiMessage> noteOns(const Notes& notes)
{
    std::vector<MidiMessage> messages;
    for (int note : notes)
        messages.push_back(MidiMessage::noteOn(0, note, 90));
    return messages;
}

// Asks the document about each of the 12 pitch classes. Octaves are gone here: notes 60 and 72
// both show as the one class 0.
std::set<PitchClass> selected(const FretboardDoc& doc)
{
    std::set<PitchClass> pitches;
    for (PitchClass p = 0; p < 12; ++p) {
        if (doc.isNoteSelected(p))
            pitches.insert(p);
    }
    return pitches;
}

QString shownStatus(UiFixture& f)
{
    return f.statusLine().shownText();
}

} // namespace

// The tests share no state: each builds its own UiFixture, so the chosen input, the mode and the
// selection start afresh. Notes go in through play(), and the results are read from the document,
// the output port or the status line.
class NoteInputTest : public QObject {
    Q_OBJECT
private slots:
    void noteOnsSelectExactlyThePlayedPitchClasses_data();
    void noteOnsSelectExactlyThePlayedPitchClasses();
    void theOpenSearchWindowSearchesAgain();
    void scalesModeMarksTheLowestFreeCell();
    void notesAreEchoedToTheChosenDevice();
    void aThroughPortIsNotEchoedIntoItself();
    void withoutAnInputNothingIsTaken();
    void anInputThatCannotBeOpenedIsReportedOnce();
    void aDisconnectedInputIsReportedOnce();
};

void NoteInputTest::noteOnsSelectExactlyThePlayedPitchClasses_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::vector<MidiMessage>>("messages");
    QTest::addColumn<QStringList>("selected");
    // Channel 3 here and channel 0 in noteOns() must select alike, since the selection does not
    // depend on the channel.
    const auto on = [](int note, int velocity = 90) { return MidiMessage::noteOn(3, note, velocity); };
    const auto off = [](int note) { return MidiMessage::noteOff(3, note, 40); };
    // MIDI 60 is middle C; a Note On of velocity 0 is a release.
    QTest::newRow("a C major chord") << int(ModeChordSearch)
                                     << std::vector{on(48), on(64), on(67)} << QStringList{"C", "E", "G"};
    // Were on(60, 0) taken as a second strike, it would toggle C off again and C would be missing
    // from the result.
    QTest::newRow("releases do nothing")
        << int(ModeChordSearch) << std::vector{on(57), off(57), on(60), on(60, 0), on(64), off(64)}
        << QStringList{"A", "C", "E"};
    // 62 and 74 are an octave apart and both D, so the second takes D off again and only 66, F#,
    // stays.
    QTest::newRow("struck again, deselected")
        << int(ModeScaleSearch) << std::vector{on(62), on(66), on(74)} << QStringList{"F#"};
    // The data bytes 64 and 61 would pass for E and C# if the kind of message were ignored. Only
    // 71 is a Note On, and it gives B.
    QTest::newRow("other messages pass")
        << int(ModeScaleSearch)
        << std::vector{MidiMessage::programChange(0, 5), MidiMessage{0xB0, 64, 127}, MidiMessage{0xA0, 61, 50},
                       on(71)}
        << QStringList{"B"};
}

void NoteInputTest::noteOnsSelectExactlyThePlayedPitchClasses()
{
    QFETCH(int, mode);
    QFETCH(std::vector<MidiMessage>, messages);
    QFETCH(QStringList, selected);
    UiFixture f;
    input(f).choose("Keyboard");
    QCOMPARE(f.input.openName(), std::string("Keyboard"));
    f.doc.setMode(mode);
    play(f, messages);
    std::set<PitchClass> expected;
    for (const QString& name : selected)
        expected.insert(findKeyByName(f.app.keys, name.toStdString())->pitch);
    // The fetched list of names hides the helper of the same name, hence the leading colons. Both
    // sides are sets, so the order of the names in the table does not matter.
    QCOMPARE(::selected(f.doc), expected);
    // In the search modes a note selects a pitch class and marks no cell of the board.
    QVERIFY(f.doc.selectionGrid() == FretboardDoc::SelectionGrid{});
    // The description line names them at once, as after a click.
    QVERIFY(f.statusLine().permanentText().contains(QString::fromStdString(f.doc.selectedNotesText())));
}

void NoteInputTest::theOpenSearchWindowSearchesAgain()
{
    UiFixture f;
    input(f).choose("Keyboard");
    f.doc.setMode(ModeChordSearch);
    // The dialog works on the document and the frame of f, so it is declared after f and destroyed
    // before it.
    SearchDlg dialog(f.doc, f.frame);
    dialog.show();
    dialog.finishSearch();
    QCOMPARE(dialog.results().size(), 0);

    play(f, noteOns({60, 64, 67}));
    // Brings the search started by the notes to its end, so that the rows read below belong to the
    // new selection.
    dialog.finishSearch();
    QVERIFY(dialog.results().size() > 0);
    QCOMPARE(namedChild<QTreeView>(dialog, "results").model()->index(0, 0).data().toString(), QString("C Major"));
    QCOMPARE(namedChild<QTreeView>(dialog, "results").model()->index(0, 3).data().toString(), QString("100"));

    // C again: E and G are left, which no chord holds to three quarters.
    play(f, noteOns({72}));
    dialog.finishSearch();
    QCOMPARE(dialog.results().size(), 0);
    // The total counts every chord on each of the 12 roots: 100 chords would read "0 from 1200".
    QCOMPARE(namedChild<QLabel>(dialog, "status").text(), QString("Search Complete. (0 from %1)").arg(f.app.chords.size() * 12));
}

void NoteInputTest::scalesModeMarksTheLowestFreeCell()
{
    // Drop D: string 0 is E4 (64), then 59, 55, 50, 45 and D2 (38); column c
    // is fret c + 1, column 12 the open string.
    struct Case {
        Notes notes;
        // String and column of each marked cell, sorted by string and then column as the loops
        // below collect them, not in the order played.
        std::vector<std::pair<int, int>> marked;
    };
    // Each note goes to the lowest fret that can take it. The first 55 is string 2 open, the
    // second string 3 at fret 5 (column 4), the third string 4 at fret 10 (column 9). In the last
    // case 76 would need fret 12 of string 0, where 64 is already marked, and 77 would need fret
    // 13, so neither adds a cell.
    const Case cases[] = {
        {{38}, {{5, 12}}},
        {{40, 45, 50}, {{3, 12}, {4, 12}, {5, 1}}},
        {{55, 55, 55}, {{2, 12}, {3, 4}, {4, 9}}},
        {{64, 76, 77}, {{0, 12}}},
    };
    UiFixture f;
    input(f).choose("Keyboard");
    f.doc.chooseTuning(*f.app.instruments.first()->findTuning("Drop D"));
    for (int mode : {ModeScales, ModeChords}) {
        f.doc.setMode(mode);
        for (const Case& c : cases) {
            // Marks left from the case before would occupy cells and push the next notes
            // elsewhere.
            f.doc.clearGrid();
            play(f, noteOns(c.notes));
            std::vector<std::pair<int, int>> marked;
            for (int s = 0; s < FretboardDoc::GridRows; ++s)
                for (int column = 0; column < FretboardDoc::GridColumns; ++column)
                    if (f.doc.isMarked(s, column))
                        marked.emplace_back(s, column);
            QCOMPARE(marked, c.marked);
        }
    }
    QVERIFY(selected(f.doc).empty());
}

void NoteInputTest::notesAreEchoedToTheChosenDevice()
{
    UiFixture f;
    input(f).choose("Keyboard");
    play(f, noteOns({60}));
    QVERIFY(f.port.messages().empty()); // no device chosen

    f.chooseDevice();
    // Drops whatever choosing the device sent, so that the comparison starts with the echo.
    f.port.clear();
    play(f, {MidiMessage::noteOn(0, 60, 90), MidiMessage::noteOn(0, 64, 0), MidiMessage::noteOff(0, 60, 20)});
    std::vector<MidiMessage> sent;
    for (const TimedMessage& m : f.port.messages())
        sent.push_back(m.message);
    const int guitar = f.app.instruments.first()->midiProgram;
    const int channel = NoteInput::EchoChannel;
    // The guitar's program goes out once, ahead of the first note. Channel 0 is replaced by the
    // echo channel, and a Note On of velocity 0 leaves as a Note Off, while a real Note Off keeps
    // its velocity of 20.
    QCOMPARE(sent, (std::vector{MidiMessage::programChange(channel, guitar), MidiMessage::noteOn(channel, 60, 90),
                                MidiMessage::noteOff(channel, 64, 0), MidiMessage::noteOff(channel, 60, 20)}));
}

void NoteInputTest::aThroughPortIsNotEchoedIntoItself()
{
    // Output and input are one port: what is echoed would come back in.
    UiFixture f;
    f.input.setNames({"Recorder"});
    input(f).choose("Recorder");
    f.chooseDevice();
    f.doc.setMode(ModeChordSearch);
    play(f, noteOns({60}));
    QVERIFY(f.port.messages().empty());
    // Only the echo is held back; the note still reaches the selection.
    QCOMPARE(selected(f.doc), std::set<PitchClass>{findKeyByName(f.app.keys, "C")->pitch});
}

void NoteInputTest::withoutAnInputNothingIsTaken()
{
    UiFixture f;
    input(f).choose("");
    QCOMPARE(f.input.openName(), std::string());
    f.doc.setMode(ModeChordSearch);
    play(f, noteOns({60}));
    QVERIFY(selected(f.doc).empty());
}

void NoteInputTest::anInputThatCannotBeOpenedIsReportedOnce()
{
    UiFixture f;
    f.input.setOpenFails(true);
    input(f).choose("Keyboard");
    QCOMPARE(shownStatus(f), QString("Cannot open the MIDI input Keyboard"));
    f.statusLine().setText("@");
    // One and a half intervals leave room for at least one periodic check, which would put a
    // repeated report over the permanent text.
    QTest::qWait(NoteInput::CheckInterval * 3 / 2);
    QCOMPARE(shownStatus(f), f.statusLine().permanentText());
    // The list has the failed attempt too, so a single entry shows that the checks do not try to
    // open the input again.
    QCOMPARE(f.input.opened(), std::vector<std::string>{"Keyboard"});
    // Chosen again once it can be opened, it is.
    f.input.setOpenFails(false);
    input(f).choose("Keyboard");
    QCOMPARE(f.input.openName(), std::string("Keyboard"));
}

void NoteInputTest::aDisconnectedInputIsReportedOnce()
{
    UiFixture f;
    input(f).choose("Keyboard");
    f.doc.setMode(ModeChordSearch);
    f.input.unplug();
    // The loss is noticed some time after unplug(), so the text is polled for.
    QTRY_COMPARE(shownStatus(f), QString("The MIDI input Keyboard was disconnected"));
    f.statusLine().setText("@");
    QTest::qWait(NoteInput::CheckInterval * 3 / 2);
    QCOMPARE(shownStatus(f), f.statusLine().permanentText());
    // It is closed: nothing comes from it and the window goes on as before.
    play(f, noteOns({60}));
    QVERIFY(selected(f.doc).empty());
    // The choice outlives the closing, even though the name is no longer among the inputs listed.
    QCOMPARE(input(f).chosen(), std::string("Keyboard"));
    QCOMPARE(input(f).inputNames(), std::vector<std::string>{});
}

KORAMUND_UI_TEST_MAIN(NoteInputTest)
#include "note_input_test.moc"
