// The preferences page and its parameter editor: the device list, the
// options, the parameters' limits and the page's defaults.
#include "CustomiseFixture.h"

#include "config/PreferenceParameters.h"
#include "customise/CustomPreferences.h"
#include "customise/EditorList.h"
#include "customise/ParameterDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Opens the dialog on its Preferences page and hands back that page, which lives inside `f.dialog`
// and so must not be used after the fixture is gone. Tests that need particular starting values
// put them into `f` before calling this, so that the page opens on them.
CustomPreferences& showPreferences(CustomiseFixture& f)
{
    f.open(CustomiseKind::Preferences);
    return *f.dialog.preferencesPage();
}

// Takes the first button box found anywhere below the dialog. `button()` gives null for a button
// the box does not have, so ask only for those the dialog shows.
QPushButton* standardButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// Opens the editor on a parameter row, types `text`, then presses OK or
// Cancel (and "&Default" first when asked).
void editRow(CustomPreferences& page, int row, const QString& text, bool accept,
             bool pressDefault = false)
{
    // The handler is set up before `editParameter` is called, because the editor is modal and has
    // to be driven while that call is still running. The captures are copies, so the handler does
    // not depend on the caller's `text`.
    whenModal<ParameterDialog>([=](ParameterDialog& editor) {
        // `setText` is not held back by a validator, so even "500" or an empty text reaches the
        // editor's own limiting.
        editor.valueEdit().setText(text);
        // Default is pressed after the typing, so the value it fills in replaces the typed one:
        // "5" followed by Default ends as 70 for the velocity.
        if (pressDefault)
            click(editor.defaultButton());
        click(standardButton(editor, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
    });
    page.editParameter(row);
}

} // namespace

// Qt Test runs the private slots one by one. Each test builds its own `CustomiseFixture`, so no
// preference, device or input carries over from one to the next.
class PreferencesPageTest : public QObject {
    Q_OBJECT
private slots:
    void deviceListHoldsNoneThenEveryDevice();
    void withoutDevicesOnlyNone();
    void choosingADeviceSelectsItAtOnce();
    // The `_data` suffix ties this slot to the test of the same name: it supplies the rows and is
    // not run as a test itself.
    void inputListHoldsNoneThenEveryInput_data();
    void inputListHoldsNoneThenEveryInput();
    void choosingAnInputSelectsItAtOnce();
    void optionsFollowTheirBoxes();
    void parameterRowsShowTheirValues();
    void editorShowsTheParameter();
    void typedValuesAreLimited();
    void cancelChangesNothing();
    void doubleClickOpensTheEditor();
    void pageDefaultsUseTheTable();
};

void PreferencesPageTest::deviceListHoldsNoneThenEveryDevice()
{
    CustomiseFixture f;
    // The preference holds a row of the list, not a name: 0 is "(None)", so 2 is the second
    // device.
    f.app.preferences.values.midiDevice = 2;
    CustomPreferences& page = showPreferences(f);
    QComboBox& devices = page.deviceList();
    QCOMPARE(devices.count(), 3);
    QCOMPARE(devices.itemText(0), QString("(None)"));
    QCOMPARE(devices.itemText(1), QString("Built-in Synthesizer"));
    QCOMPARE(devices.itemText(2), QString("Midi Through Port-0"));
    QCOMPARE(devices.currentIndex(), 2);
}

void PreferencesPageTest::withoutDevicesOnlyNone()
{
    CustomiseFixture f;
    f.port.setNames({});
    // The devices are enumerated again after the names are emptied and before the page opens, so
    // that the page fills its list from the empty port.
    f.midi.enumerateDevices();
    CustomPreferences& page = showPreferences(f);
    QCOMPARE(page.deviceList().count(), 1);
    QCOMPARE(page.deviceList().itemText(0), QString("(None)"));
}

void PreferencesPageTest::choosingADeviceSelectsItAtOnce()
{
    CustomiseFixture f;
    CustomPreferences& page = showPreferences(f);
    page.deviceList().setCurrentIndex(2);
    // `setCurrentIndex` does not emit `activated`, which Qt keeps for a choice by the user, so the
    // test emits it by hand.
    emit page.deviceList().activated(2);
    QCOMPARE(f.app.preferences.values.midiDevice, 2);
    // The host is given the device's name, and exactly once, while the preference keeps the row
    // number.
    QCOMPARE(f.host.devices, std::vector<std::string>{"Midi Through Port-0"});
    QVERIFY(f.dialog.saveButton()->isEnabled());
}

void PreferencesPageTest::inputListHoldsNoneThenEveryInput_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("row");
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("the second input") << QString("Guitar Synth") << 2;
    // An input that is no longer present selects no row at all, rather than falling back to
    // "(None)" at row 0.
    QTest::newRow("an input that is gone") << QString("Unplugged") << -1;
}

void PreferencesPageTest::inputListHoldsNoneThenEveryInput()
{
    QFETCH(QString, chosen);
    QFETCH(int, row);
    CustomiseFixture f;
    // Unlike the device, the input is remembered by name, and an empty name means none.
    f.host.input = chosen.toStdString();
    QComboBox& inputs = showPreferences(f).inputList();
    // The count stays at 3 for "Unplugged" too: a missing input is not added to the list.
    QCOMPARE(inputs.count(), 3);
    QCOMPARE(inputs.itemText(0), QString("(None)"));
    QCOMPARE(inputs.itemText(1), QString("Keyboard"));
    QCOMPARE(inputs.itemText(2), QString("Guitar Synth"));
    QCOMPARE(inputs.currentIndex(), row);
}

void PreferencesPageTest::choosingAnInputSelectsItAtOnce()
{
    CustomiseFixture f;
    CustomPreferences& page = showPreferences(f);
    page.inputList().setCurrentIndex(1);
    emit page.inputList().activated(1);
    QCOMPARE(f.host.input, std::string("Keyboard"));
    // The input is kept by the window, not in the preferences file.
    QVERIFY(!f.dialog.saveButton()->isEnabled());
    // Going back to row 0 must store an empty name and not the text "(None)".
    page.inputList().setCurrentIndex(0);
    emit page.inputList().activated(0);
    QCOMPARE(f.host.input, std::string());
}

void PreferencesPageTest::optionsFollowTheirBoxes()
{
    CustomiseFixture f;
    // Makes sure that at least one box starts checked, so the loop sees a box being cleared as
    // well.
    f.app.preferences.values.autoChordVoicing = 1;
    CustomPreferences& page = showPreferences(f);
    // Pairs a field of the record with its box. The same member pointer finds the box on the page
    // and reads the value behind it, so a box wired to the wrong field shows up.
    struct Option {
        std::int32_t PreferenceRecord::*field;
        const char* text;
    };
    for (const Option& o : {Option{&PreferenceRecord::loadColoursAtStartup, "&Load saved colours at startup."},
                            Option{&PreferenceRecord::warnOnInstrumentDelete, "&Warn when deleting instruments"},
                            Option{&PreferenceRecord::flatToolbarButtons, "&Flat Toolbar Buttons"},
                            Option{&PreferenceRecord::largeToolbarButtons, "&Large Toolbar Buttons"},
                            Option{&PreferenceRecord::autoChordVoicing, "Auto Chord &Voicing"},
                            Option{&PreferenceRecord::autoNoteNaming, "Auto Note &Naming"}}) {
        QCheckBox* box = page.option(o.field);
        QCOMPARE(box->text(), QString(o.text));
        QCOMPARE(box->isChecked(), f.app.preferences.values.*o.field != 0);
        click(box);
        // The expected value follows the box's state after the click, so the check works in both
        // directions. A checked box is stored as exactly 1, not just as something other than zero.
        QCOMPARE(f.app.preferences.values.*o.field, box->isChecked() ? 1 : 0);
    }
    QVERIFY(f.app.preferences.isModified());
}

void PreferencesPageTest::parameterRowsShowTheirValues()
{
    CustomiseFixture f;
    CustomPreferences& page = showPreferences(f);
    EditorList& list = page.parameterList();
    QCOMPARE(list.rowCount(), 5);
    QCOMPARE(list.horizontalHeaderItem(0)->text(), QString("Name"));
    QCOMPARE(list.horizontalHeaderItem(1)->text(), QString("Value"));
    const PreferenceRecord& values = f.app.preferences.values;
    // Row numbers are indexes into `PreferenceParameters`, which is why `editParameter(0)`
    // elsewhere means the velocity. Reordering the table changes the rows these tests address.
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(list.item(row, 0)->text(), QString(PreferenceParameters[row].name));
        QCOMPARE(list.item(row, 1)->text(), QString::number(values.*PreferenceParameters[row].field));
        // The alignment may also carry a vertical flag, so only the right-hand bit is tested.
        QVERIFY(list.item(row, 1)->textAlignment() & Qt::AlignRight);
    }
}

void PreferencesPageTest::editorShowsTheParameter()
{
    CustomiseFixture f;
    // Differs from the default of 70, so the check of the edit field shows that the editor starts
    // from the current value.
    f.app.preferences.values.velocity = 127;
    CustomPreferences& page = showPreferences(f);
    whenModal<ParameterDialog>([](ParameterDialog& editor) {
        QCOMPARE(editor.windowTitle(), QString("Edit Parameter - Velocity"));
        QCOMPARE(editor.promptLabel().text(),
                 QString("Velocity\nMIDI velocity setting for every note that is played\n"
                         "A value from 1 to 127 default 70"));
        QCOMPARE(editor.valueEdit().text(), QString("127"));
        // Closes the editor, so that the modal call below can return.
        editor.reject();
    });
    page.editParameter(0);
}

void PreferencesPageTest::typedValuesAreLimited()
{
    struct Case {
        int row;
        const char* typed;
        bool pressDefault;
        int stored;
    };
    // Row 0 is limited to 1 to 127: "500" comes down to 127 and an empty text ends at 1. Row 1 is
    // limited to 50 to 9999, so "3" becomes 50 and "12000" becomes 9999. In row 2, "1234" lies
    // within the limits and is kept.
    for (const Case& c : {Case{0, "500", false, 127}, Case{0, "", false, 1},
                          Case{0, "5", true, 70}, Case{1, "3", false, 50},
                          Case{1, "12000", false, 9999}, Case{2, "1234", false, 1234}}) {
        CustomiseFixture f;
        CustomPreferences& page = showPreferences(f);
        editRow(page, c.row, c.typed, true, c.pressDefault);
        const PreferenceParameter& parameter = PreferenceParameters[c.row];
        QCOMPARE(f.app.preferences.values.*parameter.field, c.stored);
        QCOMPARE(page.parameterList().item(c.row, 1)->text(), QString::number(c.stored));
        // OK counts as a change even if the number stays the same: the fixture's velocity starts
        // at 127, and "500" is limited to that very value.
        QVERIFY(f.dialog.saveButton()->isEnabled());
    }
}

void PreferencesPageTest::cancelChangesNothing()
{
    CustomiseFixture f;
    CustomPreferences& page = showPreferences(f);
    // 12 is a valid velocity, so only Cancel can keep it from being stored.
    editRow(page, 0, "12", false);
    QCOMPARE(f.app.preferences.values.velocity, 127);
    QVERIFY(!f.dialog.saveButton()->isEnabled());
}

void PreferencesPageTest::doubleClickOpensTheEditor()
{
    CustomiseFixture f;
    CustomPreferences& page = showPreferences(f);
    EditorList& list = page.parameterList();
    whenModal<ParameterDialog>([](ParameterDialog& editor) {
        QCOMPARE(editor.windowTitle(), QString("Edit Parameter - Note Duration (ms)"));
        editor.valueEdit().setText("1500");
        editor.accept();
    });
    // `visualRect` gives viewport coordinates, so the clicks go to the viewport and not to the
    // list itself. The name cell is hit, not the value cell: either column stands for the row.
    QPoint cell = list.visualRect(list.model()->index(1, 0)).center();
    // A double click is the second click of a pair.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(f.app.preferences.values.noteDuration, 1500);
}

void PreferencesPageTest::pageDefaultsUseTheTable()
{
    CustomiseFixture f;
    // A reference into the application's record, so the checks after the click read what the page
    // wrote.
    PreferenceRecord& values = f.app.preferences.values;
    values.midiDevice = 1;
    values.velocity = 127;
    values.flatToolbarButtons = 0;
    values.autoNoteNaming = 0;
    // The input is not part of the preferences record, yet the page's Default button must reset it
    // too.
    f.host.input = "Keyboard";
    CustomPreferences& page = showPreferences(f);
    click(page.defaultButton());
    QCOMPARE(f.host.input, std::string());
    QCOMPARE(page.inputList().currentIndex(), 0);
    QCOMPARE(values.velocity, 70);
    QCOMPARE(values.midiDevice, 0);
    QCOMPARE(values.flatToolbarButtons, 1);
    QCOMPARE(values.autoNoteNaming, 1);
    // Going back to "(None)" tells the host once, with an empty device name.
    QCOMPARE(f.host.devices, std::vector<std::string>{""});
    QCOMPARE(page.deviceList().currentIndex(), 0);
    QVERIFY(page.option(&PreferenceRecord::flatToolbarButtons)->isChecked());
    QVERIFY(page.option(&PreferenceRecord::autoNoteNaming)->isChecked());
    QCOMPARE(page.parameterList().item(0, 1)->text(), QString("70"));
    QVERIFY(f.dialog.saveButton()->isEnabled());
}

// The test class is declared in a source file, so its moc output has to be included here, after
// the class.
KORAMUND_CUSTOMISE_TEST_MAIN(PreferencesPageTest)
#include "preferences_page_test.moc"
