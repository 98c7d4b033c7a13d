// The MIDI note selector: choosing, stopping and leaving notes, captions
// and the patch.
#include "CustomiseFixture.h"

#include "customise/CustomInstrument.h"
#include "customise/EditorList.h"
#include "customise/NoteButton.h"
#include "customise/NoteSelector.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// "On 64" / "Off 64" for every note message the port received, with its
// channel and velocity checked on the way.
QStringList noteMessages(const RecordingPort& port)
{
    QStringList texts;
    for (const TimedMessage& m : port.messages()) {
        int kind = m.message.kind();
        if (kind != 0x90 && kind != 0x80)
            continue;
        if (m.message.channel() != 0 || m.message.data2 != 127)
            texts << "wrong channel or velocity";
        texts << QString("%1 %2").arg(kind == 0x90 ? "On" : "Off").arg(m.message.data1);
    }
    return texts;
}

// The MIDI device is selected before the dialog opens; the selector is the third tab of the
// instruments' sheet.
NoteSelector& showSelector(CustomiseFixture& f)
{
    f.midi.selectDevice(1);
    f.open(CustomiseKind::Instruments);
    f.dialog.sheet().setCurrentIndex(2);
    return *f.dialog.noteSelector();
}

// Looks at every button, not just the expected one, so a highlight left on an earlier note shows
// up.
QList<int> highlighted(const NoteSelector& selector)
{
    QList<int> notes;
    for (int n = 0; n < NoteSelector::NoteCount; ++n) {
        if (selector.noteButton(n)->highlighted())
            notes << n;
    }
    return notes;
}

} // namespace

class NoteSelectorTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsAreLaidOutByNote();
    void choosingANoteStopsTheOneBefore();
    void stopKeepsTheCurrentNote();
    void shortcutsChooseTheirNotes();
    void leavingThePageSilencesIt();
    void closingTheDialogSilencesIt();
    void namesShowNoteAndOctave();
    void patchChoiceIsTheNextNotesProgram();
};

void NoteSelectorTest::buttonsAreLaidOutByNote()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    // Twelve to a row, each row above the next octave's.
    QCOMPARE(selector.noteButton(0)->text(), QString("0"));
    QCOMPARE(selector.noteButton(127)->text(), QString("127"));
    QVERIFY(selector.noteButton(1)->x() > selector.noteButton(0)->x());
    // Note 12 starts the second row, directly below note 0.
    QCOMPARE(selector.noteButton(12)->x(), selector.noteButton(0)->x());
    QVERIFY(selector.noteButton(12)->y() > selector.noteButton(11)->y());
    // The last row is a short one, holding only notes 120 to 127.
    QCOMPARE(selector.noteButton(120)->y(), selector.noteButton(127)->y());
    // Numbers are shown at first, but the buttons already have room for a long name, a sharp with
    // a two-digit octave.
    QVERIFY(selector.noteButton(0)->width() >=
            selector.noteButton(0)->fontMetrics().horizontalAdvance("G#(10)"));
}

void NoteSelectorTest::choosingANoteStopsTheOneBefore()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    click(selector.noteButton(64));
    click(selector.noteButton(67));
    // The old note is let go before the new one is struck; 67 is still sounding, so it has no
    // "Off" yet.
    QCOMPARE(noteMessages(f.port), (QStringList{"On 64", "Off 64", "On 67"}));
    QCOMPARE(highlighted(selector), QList<int>{67});
    QCOMPARE(selector.soundingNote(), 67);
}

void NoteSelectorTest::stopKeepsTheCurrentNote()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    click(selector.noteButton(67));
    click(selector.stopButton());
    QCOMPARE(noteMessages(f.port), (QStringList{"On 67", "Off 67"}));
    // -1 means that nothing sounds, which is kept apart from which note is current.
    QCOMPARE(selector.soundingNote(), -1);
    QVERIFY(highlighted(selector).isEmpty());
    // Nothing sounds: a second stop sends nothing.
    click(selector.stopButton());
    QCOMPARE(noteMessages(f.port).size(), 2);
    // The note stays current: shown again, it is highlighted, not sounded.
    f.dialog.sheet().setCurrentIndex(0);
    f.dialog.sheet().setCurrentIndex(2);
    QCOMPARE(highlighted(*f.dialog.noteSelector()), QList<int>{67});
    QCOMPARE(noteMessages(f.port).size(), 2);
}

void NoteSelectorTest::shortcutsChooseTheirNotes()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    click(selector.middleCButton());
    click(selector.a440Button());
    click(selector.lowEButton());
    // The three shortcuts stand for notes 60, 69 and 40, and behave like the note buttons: each
    // stops the one before.
    QCOMPARE(noteMessages(f.port), (QStringList{"On 60", "Off 60", "On 69", "Off 69", "On 40"}));
    QCOMPARE(highlighted(selector), QList<int>{40});
}

void NoteSelectorTest::leavingThePageSilencesIt()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    click(selector.noteButton(50));
    f.dialog.sheet().setCurrentIndex(1);
    // Changing the tab is enough to send the note off, without a click on stop.
    QCOMPARE(noteMessages(f.port), (QStringList{"On 50", "Off 50"}));
    f.dialog.sheet().setCurrentIndex(2);
    QCOMPARE(highlighted(selector), QList<int>{50});
    // Coming back restores the highlight but strikes nothing.
    QCOMPARE(noteMessages(f.port).size(), 2);
}

void NoteSelectorTest::closingTheDialogSilencesIt()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    click(selector.noteButton(52));
    // Escape closes the dialog without leaving the page first, a separate way out that must also
    // release the note.
    QTest::keyClick(&f.dialog, Qt::Key_Escape);
    QCOMPARE(noteMessages(f.port), (QStringList{"On 52", "Off 52"}));
}

void NoteSelectorTest::namesShowNoteAndOctave()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    click(selector.namesButton());
    QCOMPARE(selector.noteButton(0)->text(), QString("C(0)"));
    // The octave is the note divided by 12 and the name is the remainder: 61 is 5 * 12 + 1, so
    // C#(5), and 127 is 10 * 12 + 7, so G(10).
    QCOMPARE(selector.noteButton(61)->text(), QString("C#(5)"));
    QCOMPARE(selector.noteButton(69)->text(), QString("A(5)"));
    QCOMPARE(selector.noteButton(127)->text(), QString("G(10)"));
    // The same button switches back to the numbers.
    click(selector.namesButton());
    QCOMPARE(selector.noteButton(61)->text(), QString("61"));
}

void NoteSelectorTest::patchChoiceIsTheNextNotesProgram()
{
    CustomiseFixture f;
    NoteSelector& selector = showSelector(f);
    QCOMPARE(selector.patchList().count(), 128);
    CustomInstrument& instruments = *f.dialog.instrumentPage();
    QCOMPARE(selector.patchList().currentIndex(), instruments.patchList().currentIndex());
    // An instrument shown on the first page presets its patch over the one
    // chosen here before.
    selector.patchList().setCurrentIndex(73);
    f.dialog.sheet().setCurrentIndex(0);
    instruments.list().chooseRow(f.app.instruments.size() - 1);
    f.dialog.sheet().setCurrentIndex(2);
    // If the last instrument's own patch were 73, the comparison below would pass without any
    // preset having happened.
    QVERIFY(instruments.patchList().currentIndex() != 73);
    QCOMPARE(selector.patchList().currentIndex(), instruments.patchList().currentIndex());
    // A patch chosen while a note sounds is the next note's; the sounding
    // one is let go in the patch it was struck in.
    selector.patchList().setCurrentIndex(40);
    click(selector.noteButton(60));
    selector.patchList().setCurrentIndex(73);
    click(selector.noteButton(62));
    // Choosing a patch sends nothing by itself. Its program change goes out with the next note,
    // after the old note's off, so 60 is released while program 40 is still set.
    const std::vector<MidiMessage> expected = {
        MidiMessage::programChange(0, 40), MidiMessage::noteOn(0, 60, 127),
        MidiMessage::noteOff(0, 60, 127),  MidiMessage::programChange(0, 73),
        MidiMessage::noteOn(0, 62, 127),
    };
    std::vector<MidiMessage> sent;
    // Every message is compared here, not just the notes, since the place of the program changes
    // is the point.
    for (const TimedMessage& m : f.port.messages())
        sent.push_back(m.message);
    QCOMPARE(sent, expected);
}

KORAMUND_CUSTOMISE_TEST_MAIN(NoteSelectorTest)
#include "note_selector_test.moc"
