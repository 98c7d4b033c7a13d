// The instrument and tuning editors: string counts, patches, the deletion
// question, string names, MIDI notes and their calculation.
#include "CustomiseFixture.h"

#include "customise/CustomInstrument.h"
#include "customise/CustomTuning.h"
#include "customise/EditorList.h"
#include "customise/NoteButton.h"
#include "customise/NoteSelector.h"
#include "customise/UpDownArrows.h"
#include "support/NamedRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Gives the record in the store, not a copy, so a test that keeps the reference sees later edits
// through it. The store must not be empty, since first() is dereferenced unchecked.
const InstrumentDef& firstInstrument(CustomiseFixture& f)
{
    return *f.app.instruments.first();
}

// The dialog must already be open on the instruments, because the tuning page is the second tab of
// that sheet.
CustomTuning& showTuningPage(CustomiseFixture& f)
{
    f.dialog.sheet().setCurrentIndex(1);
    return *f.dialog.tuningPage();
}

// Takes only the slots of the strings in use. Slot 0 is the highest string, and pitches count
// semitones up from A: A is 0, B is 2, D is 5, E is 7 and G is 10.
std::vector<int> pitchesOf(const TuningDef& tuning, int strings)
{
    return {tuning.stringPitch.begin(), tuning.stringPitch.begin() + strings};
}

// The MIDI notes in the same order, highest string first, so a standard guitar reads 64, 59, 55,
// 50, 45, 40. The page's edits run the other way, from the lowest string up.
std::vector<int> notesOf(const TuningDef& tuning, int strings)
{
    return {tuning.stringNote.begin(), tuning.stringNote.begin() + strings};
}

} // namespace

// Each test opens the dialog on a fixture of its own, works the widgets as a user would, and then
// compares three places that have to agree: the page, the records in the store, and what the
// prompt and the listener recorded. Tests that loop over cases build a new fixture for each case,
// so no edit leaks into the next one.
class InstrumentEditorsTest : public QObject {
    Q_OBJECT
private slots:
    void instrumentRowsShowTheirFields();
    void selectingAnInstrumentSetsTheProgram();
    void stringStepperWrapsAtBothEnds();
    void aStringCountOutsideTheRangeIsRefused();
    void aPatchNamingNoEntryKeepsThePrevious();
    void modifyingKeepsTheTunings();
    void addingTheFirstInstrumentEnablesItsButtons();
    void deletingAskedByThePreference();
    void tuningPageShowsTheInstrumentOfTheFirstTab();
    void tuningAddedFromStringNames();
    void unreadableStringNamesChangeNothing();
    void calculateFromTheLowestString();
    void typedMidiNotesAreStored();
    void aNewInstrumentsTuningStoresWhatIsTyped();
    void calculateWorksBeforeARowExists();
    void notesAbove127AreRefused();
    void stringCountChangesSurviveARestart();
    void selectedTakesTheNoteSelectorsNote();
    void noteListAppendsNames();
    void deletingTheCurrentTuningTakesTheFirst();
};

void InstrumentEditorsTest::instrumentRowsShowTheirFields()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomInstrument& page = *f.dialog.instrumentPage();
    const InstrumentDef& guitar = firstInstrument(f);
    QCOMPARE(page.list().columnCount(), 5);
    QCOMPARE(page.list().rowCount(), f.app.instruments.size());
    QCOMPARE(page.list().item(0, 0)->text(), QString::fromStdString(guitar.name));
    QCOMPARE(page.list().item(0, 1)->text(), QString::number(guitar.stringCount));
    // The pairs field is a number in the record but reads as a word in the list.
    QCOMPARE(page.list().item(0, 2)->text(), QString(guitar.stringPairs ? "Yes" : "No"));
    QCOMPARE(page.list().item(0, 4)->text(), QString::number(guitar.tuningCount));
    QCOMPARE(page.list().selectedRow(), 0);
    QCOMPARE(page.nameEdit().text(), QString::fromStdString(guitar.name));
    QCOMPARE(page.stringsEdit().text(), QString::number(guitar.stringCount));
    // One entry for each MIDI program, so an entry's index is the program number itself.
    QCOMPARE(page.patchList().count(), 128);
}

void InstrumentEditorsTest::selectingAnInstrumentSetsTheProgram()
{
    CustomiseFixture f;
    InstrumentDef nylon;
    nylon.name = "Nylon";
    nylon.stringCount = 6;
    nylon.midiProgram = 24;
    // Appended before the dialog opens, so the page already lists it as its last row.
    f.app.instruments.append(nylon);
    f.open(CustomiseKind::Instruments);
    CustomInstrument& page = *f.dialog.instrumentPage();
    page.list().chooseRow(f.app.instruments.size() - 1);
    QCOMPARE(page.patchList().currentIndex(), 24);
    f.dialog.sheet().setCurrentIndex(2);
    // The choice on the first page reaches the note selector as well, which shows the same patch
    // once its tab is opened.
    QCOMPARE(f.dialog.noteSelector()->patchList().currentIndex(), 24);
    QCOMPARE(page.list().item(page.list().selectedRow(), 3)->text(),
             page.patchList().itemText(24));
}

void InstrumentEditorsTest::stringStepperWrapsAtBothEnds()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomInstrument& page = *f.dialog.instrumentPage();
    // The stepper runs from 3 to 12. Up from 12 gives 3, down from 3 gives 12, and the next step
    // down is an ordinary one to 11.
    page.stringsEdit().setText("12");
    click(page.stringsStepper().upButton());
    QCOMPARE(page.stringsEdit().text(), QString("3"));
    click(page.stringsStepper().downButton());
    QCOMPARE(page.stringsEdit().text(), QString("12"));
    click(page.stringsStepper().downButton());
    QCOMPARE(page.stringsEdit().text(), QString("11"));
}

void InstrumentEditorsTest::aStringCountOutsideTheRangeIsRefused()
{
    // One count above the range, one just below it, an empty edit and zero. Each gets a new
    // fixture, because the Add below really does append a record.
    for (const char* typed : {"15", "2", "", "0"}) {
        CustomiseFixture f;
        f.open(CustomiseKind::Instruments);
        CustomInstrument& page = *f.dialog.instrumentPage();
        const int count = f.app.instruments.size();
        const int strings = firstInstrument(f).stringCount;
        page.stringsEdit().setText(typed);
        click(page.modifyButton());
        click(page.addButton());
        // Two clicks but a single message: Modify is refused and puts the old count back in the
        // edit, so Add then reads a valid number.
        QCOMPARE(f.prompt.messages.size(), size_t(1));
        QCOMPARE(f.prompt.messages[0].first, std::string(CustomInstrument::CountRefusedTitle));
        QCOMPARE(firstInstrument(f).stringCount, strings);
        // The edit shows the old count again, so the second try went ahead.
        QCOMPARE(page.stringsEdit().text(), QString::number(strings));
        QCOMPARE(f.app.instruments.size(), count + 1);
        // The appended instrument carries the restored count, not the refused one.
        QCOMPARE(f.app.instruments.records().back().stringCount, strings);
    }
}

void InstrumentEditorsTest::aPatchNamingNoEntryKeepsThePrevious()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomInstrument& page = *f.dialog.instrumentPage();
    const int program = firstInstrument(f).midiProgram;
    // Text set this way need not match an entry, so the page has to look the name up when Modify
    // is clicked.
    page.patchList().setEditText("No Such Patch");
    click(page.modifyButton());
    QCOMPARE(firstInstrument(f).midiProgram, program);
    // The edit goes back to the name of the program that was kept, so the page doesn't go on
    // showing text that was not stored.
    QCOMPARE(page.patchList().currentText(), page.patchList().itemText(program));

    // A typed name is found whatever its letter case.
    page.patchList().setEditText(page.patchList().itemText(33).toUpper());
    click(page.modifyButton());
    QCOMPARE(firstInstrument(f).midiProgram, 33);
}

void InstrumentEditorsTest::modifyingKeepsTheTunings()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomInstrument& page = *f.dialog.instrumentPage();
    // The tuning count and name are copied before the edit, because the record itself is changed
    // by Modify.
    const int tunings = firstInstrument(f).tuningCount;
    const std::string firstTuning = firstInstrument(f).tunings.front().name;
    page.stringsEdit().setText("7");
    page.nameEdit().setText("Seven");
    page.pairsBox().setChecked(true);
    click(page.modifyButton());
    const InstrumentDef& changed = firstInstrument(f);
    QCOMPARE(changed.stringCount, 7);
    QCOMPARE(changed.stringPairs, 1);
    QCOMPARE(changed.name, std::string("Seven"));
    QCOMPARE(changed.tuningCount, tunings);
    QCOMPARE(changed.tunings.front().name, firstTuning);
    // The new string repeats the lowest one an octave down.
    QCOMPARE(notesOf(changed.tunings.front(), 7), (std::vector<int>{64, 59, 55, 50, 45, 40, 28}));
    // An octave down leaves the name unchanged, so the last two pitches are both 7, an E.
    QCOMPARE(pitchesOf(changed.tunings.front(), 7), (std::vector<int>{7, 2, 10, 5, 0, 7, 7}));
    QCOMPARE(page.list().item(0, 1)->text(), QString("7"));
    QCOMPARE(page.list().item(0, 2)->text(), QString("Yes"));
    QCOMPARE(page.list().item(0, 4)->text(), QString::number(tunings));
    QVERIFY(f.toldOnce(DocumentChange::InstrumentList));
    // The document's current instrument must show the new count as well, not only the record in
    // the store.
    QCOMPARE(f.doc.currentInstrument()->stringCount, 7);
}

void InstrumentEditorsTest::addingTheFirstInstrumentEnablesItsButtons()
{
    CustomiseFixture f;
    // Emptied before the dialog opens, so the page starts without a row and has nothing to delete.
    f.app.instruments.clearRecords();
    f.open(CustomiseKind::Instruments);
    CustomInstrument& page = *f.dialog.instrumentPage();
    QVERIFY(!page.deleteButton()->isEnabled());
    page.nameEdit().setText("Ukulele");
    page.stringsEdit().setText("4");
    click(page.addButton());
    QCOMPARE(f.app.instruments.size(), 1);
    // A new instrument starts with no tunings; they are added on the tuning page.
    QCOMPARE(f.app.instruments.first()->tuningCount, 0);
    QCOMPARE(f.app.instruments.getRecordCount(), 1);
    QCOMPARE(page.list().selectedRow(), 0);
    // A row that can be deleted is never shown with "&Delete" greyed.
    QVERIFY(page.deleteButton()->isEnabled());
    // With a single row there is no place to move it to.
    QVERIFY(!page.moveControl()->isEnabled());
}

void InstrumentEditorsTest::deletingAskedByThePreference()
{
    struct Case {
        int warn;
        bool answer;
        bool withTunings;
        bool asked;
        bool deleted;
    };
    // The cases in order: asked and declined, which keeps the instrument; asked and accepted; the
    // warning switched off, which deletes unasked; and an instrument without tunings, which is
    // deleted unasked even with the warning on.
    for (const Case& c : {Case{1, false, true, true, false}, Case{1, true, true, true, true},
                          Case{0, false, true, false, true}, Case{1, false, false, false, true}}) {
        CustomiseFixture f;
        f.app.preferences.values.warnOnInstrumentDelete = c.warn;
        // A copy, so its id and name can still be used after the record itself has been deleted.
        InstrumentDef guitar = firstInstrument(f);
        if (!c.withTunings) {
            guitar.tunings.clear();
            f.doc.edits().modifyInstrument(guitar);
        }
        const std::string name = guitar.name;
        // Removing the tunings above may itself have told the listener of a change. Clearing here
        // leaves only what the deletion reports to be counted.
        f.listener.changes.clear();
        const int count = f.app.instruments.size();
        f.open(CustomiseKind::Instruments);
        // The answer has to be set before the click, since the question is put and answered while
        // the click is handled.
        f.prompt.answer = c.answer;
        click(f.dialog.instrumentPage()->deleteButton());
        QCOMPARE(f.prompt.questions.size(), size_t(c.asked ? 1 : 0));
        if (c.asked) {
            QCOMPARE(f.prompt.questions[0].first, std::string("Deleting Instrument"));
            QCOMPARE(f.prompt.questions[0].second,
                     "Are you sure you want to delete '" + name + "' ?");
        }
        QCOMPARE(f.app.instruments.size(), c.deleted ? count - 1 : count);
        QCOMPARE(f.listener.changes.size(), size_t(c.deleted ? 1 : 0));
        // The current instrument gave way to the first that is left.
        QCOMPARE(f.doc.currentInstrument(), f.app.instruments.first());
        QCOMPARE(f.app.instruments.find(guitar.id) == nullptr, c.deleted);
        // Saving is offered only where something was deleted; a declined question leaves nothing
        // to save.
        QCOMPARE(f.dialog.saveButton()->isEnabled(), c.deleted);
    }
}

void InstrumentEditorsTest::tuningPageShowsTheInstrumentOfTheFirstTab()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    // The second row is chosen on the first tab, before the tuning page is shown, to prove that
    // the choice carries over.
    f.dialog.instrumentPage()->list().chooseRow(1);
    CustomTuning& page = showTuningPage(f);
    const InstrumentDef& bass = *nextRecord(f.app.instruments, firstInstrument(f));
    QCOMPARE(page.currentInstrument(), &bass);
    QCOMPARE(page.instrumentList().currentText(),
             QString("%1 (%2 Strings)").arg(QString::fromStdString(bass.name)).arg(bass.stringCount));
    // Two leading columns, the name and the lowest string's note, followed by one column for each
    // string.
    QCOMPARE(page.list().columnCount(), 2 + bass.stringCount);
    QCOMPARE(page.list().horizontalHeaderItem(2)->text(), QString("1"));
    QCOMPARE(page.list().selectedRow(), 0);
    const TuningDef& first = bass.tunings.front();
    QCOMPARE(page.nameEdit().text(), QString::fromStdString(first.name));
    QCOMPARE(page.stringNamesEdit().text(),
             QString::fromStdString(InstrumentDef::stringNamesText(first, bass.stringCount, ',')));
    // Column "1" shows the last string.
    QCOMPARE(page.list().item(0, 2)->text(),
             QString(SharpNoteNames[first.stringPitch[bass.stringCount - 1]]));
    QCOMPARE(page.list().item(0, 1)->text(), QString::number(first.stringNote[bass.stringCount - 1]));
}

void InstrumentEditorsTest::tuningAddedFromStringNames()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomTuning& page = showTuningPage(f);
    const InstrumentDef& guitar = firstInstrument(f);
    // The old size is also the index the new tuning will get, which is what the selected row is
    // checked against below.
    const int before = int(guitar.tunings.size());
    page.nameEdit().setText("Typed");
    // Typed from the lowest string up, in lower case and with spaces after the commas; the reading
    // has to cope with all of these.
    page.stringNamesEdit().setText("e, a, d, g, b, e");
    page.midiNotesEdit().setText("40,45,50,55,59,64");
    click(page.addButton());
    QCOMPARE(int(guitar.tunings.size()), before + 1);
    QCOMPARE(guitar.tuningCount, before + 1);
    const TuningDef& added = guitar.tunings.back();
    QCOMPARE(added.name, std::string("Typed"));
    // The back pointer must lead to the instrument in the store, not to some temporary copy made
    // while adding.
    QCOMPARE(added.owner, &guitar);
    // The typed order reversed: E 7, B 2, G 10, D 5, A 0, E 7.
    QCOMPARE(pitchesOf(added, 6), (std::vector<int>{7, 2, 10, 5, 0, 7}));
    QCOMPARE(notesOf(added, 6), (std::vector<int>{64, 59, 55, 50, 45, 40}));
    QCOMPARE(page.list().selectedRow(), before);
    // After the add the edit is rewritten from the record, which gives capitals and bare commas.
    QCOMPARE(page.stringNamesEdit().text(), QString("E,A,D,G,B,E"));
}

void InstrumentEditorsTest::unreadableStringNamesChangeNothing()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomTuning& page = showTuningPage(f);
    const InstrumentDef& guitar = firstInstrument(f);
    // Copied, because the reference to the guitar would show a wrong edit on both sides of the
    // comparison.
    const TuningDef original = guitar.tunings.front();
    const size_t count = guitar.tunings.size();
    // The right letters but nothing between them, so they don't read as six names.
    page.stringNamesEdit().setText("EADGBE");
    click(page.addButton());
    click(page.modifyButton());
    // Add and Modify each refuse and report; only the first message is compared word for word.
    QCOMPARE(f.prompt.messages.size(), size_t(2));
    QCOMPARE(f.prompt.messages[0], (std::pair<std::string, std::string>{
                                       "Add Tuning", "Error reading the string names"}));
    QCOMPARE(guitar.tunings.size(), count);
    QCOMPARE(guitar.tunings.front().name, original.name);
    QCOMPARE(pitchesOf(guitar.tunings.front(), 6), pitchesOf(original, 6));
    // Refused input must not count as a change to save.
    QVERIFY(!f.dialog.saveButton()->isEnabled());
}

void InstrumentEditorsTest::calculateFromTheLowestString()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomTuning& page = showTuningPage(f);
    // Only the lowest string is given. Each further string takes the next note above the one
    // before that bears its name: A after 40 is 45, then D 50, G 55, B 59 and E 64.
    page.midiNotesEdit().setText("40");
    click(page.calculateButton());
    QCOMPARE(page.midiNotesEdit().text(), QString("40,45,50,55,59,64"));
    // Calculate only fills in the edit; it is Modify that puts the notes in the record, highest
    // string first.
    click(page.modifyButton());
    QCOMPARE(notesOf(firstInstrument(f).tunings.front(), 6),
             (std::vector<int>{64, 59, 55, 50, 45, 40}));
}

void InstrumentEditorsTest::typedMidiNotesAreStored()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomTuning& page = showTuningPage(f);
    // Two of six notes are typed, for the low E and A. From 33 the names lead on to D 38, G 43, B
    // 47 and E 52.
    page.midiNotesEdit().setText("28, 33");
    click(page.modifyButton());
    // The strings beyond the typed notes are worked out from their names.
    QCOMPARE(notesOf(firstInstrument(f).tunings.front(), 6), (std::vector<int>{52, 47, 43, 38, 33, 28}));
    // The edit shows the completed set, lowest string first, so the user sees what was worked out
    // for the other four.
    QCOMPARE(page.midiNotesEdit().text(), QString("28,33,38,43,47,52"));
    QVERIFY(f.toldOnce(DocumentChange::InstrumentList));
}

// A new instrument's first tuning takes what is typed, not the notes last
// shown for another instrument.
void InstrumentEditorsTest::aNewInstrumentsTuningStoresWhatIsTyped()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomInstrument& instruments = *f.dialog.instrumentPage();
    instruments.nameEdit().setText("Twelve");
    instruments.stringsEdit().setText("12");
    click(instruments.addButton());
    CustomTuning& page = showTuningPage(f);
    // Adding selected the new instrument, so the tuning page opens on it with an empty list.
    QCOMPARE(page.list().rowCount(), 0);
    page.nameEdit().setText("B Standard");
    // The sixth and seventh names are both B. A string always lies above the one before, so the
    // repeated name means a full octave, from 59 to 71.
    page.stringNamesEdit().setText("B,E,A,D,F#,B,B,E,A,D,F#,B");
    // Only the lowest note is typed. The rest follow as 40, 45, 50, 54, 59, then 71, 76, 81, 86,
    // 90 and 95.
    page.midiNotesEdit().setText("35");
    click(page.addButton());
    // The add on the first page appended the instrument, so it is the last record.
    const InstrumentDef& twelve = f.app.instruments.records().back();
    QCOMPARE(twelve.tuningCount, 1);
    QCOMPARE(notesOf(twelve.tunings.front(), 12),
             (std::vector<int>{95, 90, 86, 81, 76, 71, 59, 54, 50, 45, 40, 35}));
    QCOMPARE(pitchesOf(twelve.tunings.front(), 12), (std::vector<int>{2, 9, 5, 0, 7, 2, 2, 9, 5, 0, 7, 2}));
}

void InstrumentEditorsTest::calculateWorksBeforeARowExists()
{
    CustomiseFixture f;
    InstrumentDef bare;
    bare.name = "Bare";
    // Given four strings but no tunings, so the page has no row from which to take names or notes.
    bare.stringCount = 4;
    f.app.instruments.append(bare);
    f.open(CustomiseKind::Instruments);
    f.dialog.instrumentPage()->list().chooseRow(f.app.instruments.size() - 1);
    CustomTuning& page = showTuningPage(f);
    QCOMPARE(page.list().rowCount(), 0);
    // Spaces alone separate the names here, which is read as well as commas are.
    page.stringNamesEdit().setText("D A D G");
    click(page.calculateButton());
    // No note was typed, yet the low D gets 50; the others lie above it, A at 57, D at 62 and G at
    // 67.
    QCOMPARE(page.midiNotesEdit().text(), QString("50,57,62,67"));
    // One typed note replaces the calculated set, so the low D moves to 38 and the others are
    // worked out again from there.
    page.midiNotesEdit().setText("38");
    click(page.calculateButton());
    QCOMPARE(page.midiNotesEdit().text(), QString("38,45,50,55"));
    click(page.addButton());
    const InstrumentDef& added = f.app.instruments.records().back();
    // Add stores the notes shown in the edit, turned round to put the highest string first.
    QCOMPARE(notesOf(added.tunings.front(), 4), (std::vector<int>{55, 50, 45, 38}));
    QCOMPARE(added.tuningCount, 1);
    QVERIFY(f.prompt.messages.empty());
}

// A note past 127 is refused, naming the string; nothing is stored.
void InstrumentEditorsTest::notesAbove127AreRefused()
{
    struct Case {
        const char* name;
        QString notes;
        bool calculate;
        std::string message;
    };
    // Strings are counted from the lowest in the messages. From 119 the next A is 129, so string 2
    // already fails. From 110 the strings reach A 117, D 122 and G 127, which still fits, and then
    // B 131. In the typed case the sixth note itself is 136.
    const Case cases[] = {
        {"calculated", "119", true, "String 2 (A) would be above MIDI note 127"},
        {"typed", "40,45,50,55,59,136", false, "String 6 (E) would be above MIDI note 127"},
        {"calculated on Modify", "110", false, "String 5 (B) would be above MIDI note 127"},
    };
    for (const Case& c : cases) {
        CustomiseFixture f;
        f.open(CustomiseKind::Instruments);
        CustomTuning& page = showTuningPage(f);
        // The record and the file are both taken before the click, to show afterwards that neither
        // was touched.
        const TuningDef before = firstInstrument(f).tunings.front();
        const std::string file = readFileBytes(f.dir.path() + "Config/instruments.dat");
        page.midiNotesEdit().setText(c.notes);
        // Modify also works out the strings left untyped, so the limit has to hold there and not
        // just behind the Calculate button.
        click(c.calculate ? page.calculateButton() : page.modifyButton());
        QCOMPARE(f.prompt.messages.size(), size_t(1));
        QCOMPARE(f.prompt.messages[0].first, std::string("MIDI Notes"));
        QCOMPARE(f.prompt.messages[0].second, c.message);
        // The refused text stays in the edit, so the user can correct it instead of typing it
        // again.
        QCOMPARE(page.midiNotesEdit().text(), c.notes);
        QCOMPARE(notesOf(firstInstrument(f).tunings.front(), 6), notesOf(before, 6));
        QVERIFY(!f.app.instruments.isModified());
        QVERIFY(!f.dialog.saveButton()->isEnabled());
        QCOMPARE(readFileBytes(f.dir.path() + "Config/instruments.dat"), file);
    }
}

// A string count changed on the Instrument page, saved and read at the next
// start: every record as it was saved, every tuning a note for each string.
void InstrumentEditorsTest::stringCountChangesSurviveARestart()
{
    // Two single changes that add strings, and one that goes down to 4, is saved, and then grows
    // to 6. The last shows that the strings dropped in the first step are made good in the second.
    const std::vector<int> counts[] = {{7}, {12}, {4, 6}};
    for (const std::vector<int>& steps : counts) {
        CustomiseFixture f;
        for (int count : steps) {
            // Each step opens the dialog anew, because the OK at the end of the step before has
            // closed it.
            f.open(CustomiseKind::Instruments);
            CustomInstrument& page = *f.dialog.instrumentPage();
            page.list().chooseRow(0);
            page.stringsEdit().setText(QString::number(count));
            click(page.modifyButton());
            // Should a question come up on the way out, it is answered with yes.
            f.prompt.answer = true;
            click(f.dialog.okButton());
            QVERIFY(!f.app.instruments.isModified());
        }
        // A second application object, so what is compared below was read from the files and not
        // left over in memory.
        FretboardApp fresh;
        f.restart(fresh);
        // The sizes are compared first, because the loop below steps through the saved records
        // without a check for their end.
        QCOMPARE(fresh.instruments.size(), f.app.instruments.size());
        auto saved = f.app.instruments.records().begin();
        for (const InstrumentDef& read : fresh.instruments.records()) {
            QCOMPARE(read.name, saved->name);
            QCOMPARE(read.stringCount, saved->stringCount);
            QCOMPARE(read.tuningCount, saved->tuningCount);
            QCOMPARE(read.midiProgram, saved->midiProgram);
            QCOMPARE(read.stringPairs, saved->stringPairs);
            auto savedTuning = saved->tunings.begin();
            for (const TuningDef& tuning : read.tunings) {
                QCOMPARE(tuning.name, savedTuning->name);
                // The whole arrays are compared, including the slots beyond the strings in use.
                QCOMPARE(tuning.stringPitch, savedTuning->stringPitch);
                QCOMPARE(tuning.stringNote, savedTuning->stringNote);
                for (int s = 0; s < read.stringCount; ++s) {
                    // The range is checked only for strings in use: a pitch is one of twelve
                    // semitones and a note lies within MIDI's 0 to 127.
                    QVERIFY(tuning.stringPitch[s] >= 0 && tuning.stringPitch[s] < 12);
                    QVERIFY(tuning.stringNote[s] >= 0 && tuning.stringNote[s] <= 127);
                }
                ++savedTuning;
            }
            ++saved;
        }
        QCOMPARE(fresh.instruments.first()->stringCount, steps.back());
        // The guitar's nine tunings must outlast any change of string count.
        QCOMPARE(fresh.instruments.first()->tuningCount, 9);
    }
}

void InstrumentEditorsTest::selectedTakesTheNoteSelectorsNote()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    // The button is disabled while no note has been chosen in the selector.
    QVERIFY(!showTuningPage(f).selectedButton()->isEnabled());
    f.dialog.sheet().setCurrentIndex(2);
    NoteSelector& selector = *f.dialog.noteSelector();
    click(selector.noteButton(67));
    // Stopping silences the note but leaves it current, so the tuning page can still take it.
    click(selector.stopButton());
    CustomTuning& page = showTuningPage(f);
    QVERIFY(page.selectedButton()->isEnabled());
    click(page.selectedButton());
    // The chosen note replaces the set of notes shown for the tuning instead of joining it.
    QCOMPARE(page.midiNotesEdit().text(), QString("67"));
    click(page.modifyButton());
    // Slot 5 is the lowest of the six strings, the one a single note is meant for. It is stored as
    // 67 although the string is named E.
    QCOMPARE(firstInstrument(f).tunings.front().stringNote[5], 67);
}

void InstrumentEditorsTest::noteListAppendsNames()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomTuning& page = showTuningPage(f);
    page.stringNamesEdit().clear();
    // The signal is emitted directly in place of a user's choice. The list's indexes are the pitch
    // numbers, so 7 gives E and 0 gives A, with a comma only between names.
    for (int pitch : {7, 0})
        emit page.noteList().activated(pitch);
    QCOMPARE(page.stringNamesEdit().text(), QString("E,A"));
}

void InstrumentEditorsTest::deletingTheCurrentTuningTakesTheFirst()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Instruments);
    CustomTuning& page = showTuningPage(f);
    const InstrumentDef& guitar = firstInstrument(f);
    // The id is copied because the tuning it belongs to is about to go.
    const RecordId standard = guitar.tunings.front().id;
    QCOMPARE(idOf(f.doc.currentTuning()), standard);
    const int count = guitar.tuningCount;
    click(page.deleteButton());
    QVERIFY(f.toldOnce(DocumentChange::InstrumentList));
    QVERIFY(!guitar.findTuning(standard));
    // The current tuning gave way to the instrument's first.
    QCOMPARE(f.doc.currentTuning(), &guitar.tunings.front());
    // The stored count and the vector's size are separate values, and deleting has to change both.
    QCOMPARE(guitar.tuningCount, count - 1);
    QCOMPARE(int(guitar.tunings.size()), count - 1);
    QCOMPARE(page.list().selectedRow(), 0);
}

KORAMUND_CUSTOMISE_TEST_MAIN(InstrumentEditorsTest)
#include "instrument_editors_test.moc"
