// The customise dialog: its kinds, saving, the question on "&OK", the
// refresh requests and closing with Escape.
#include "CustomiseFixture.h"

#include "customise/CustomChord.h"
#include "customise/CustomInstrument.h"
#include "customise/CustomPreferences.h"
#include "customise/ToneButtonRow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

namespace {

using R = CustomiseRequest;

QStringList tabTexts(const QTabWidget& sheet)
{
    QStringList texts;
    for (int i = 0; i < sheet.count(); ++i)
        texts << sheet.tabText(i);
    return texts;
}

// Renames the first chord on the open chord page.
void renameFirstChord(CustomiseDialog& dialog, const QString& name)
{
    // The row decides which chord is changed. Modify puts the new name into the data in memory and
    // marks it modified; the file stays as it is until a save.
    CustomChord& page = *dialog.chordPage();
    page.list().chooseRow(0);
    page.nameEdit().setText(name);
    click(page.modifyButton());
}

} // namespace

class CustomiseDialogTest : public QObject {
    Q_OBJECT
private slots:
    void eachKindShowsItsPagesAndCaption();
    void okWithoutChangesAsksNothingAndStillRefreshes();
    void okRefreshesInTheOrderOfTheKind();
    void changesEnableSaveAndAreWrittenBySave();
    void yesToTheQuestionSavesAndARestartShowsIt();
    void noToTheQuestionKeepsTheEditsInMemoryOnly();
    void escapeWithoutChangesClosesWithoutQuestionOrRefresh();
    void closingWithChangesAsksToSaveThem();
    void cancelToTheOkQuestionStaysInTheDialog();
    void aFailedSaveOnOkKeepsTheDialogOpenAndNamesTheFile();
    void toolbarsAreRebuiltOnlyWhenTheirOptionDiffers();
    void aFailedSaveSaysSoAndKeepsTheOldFile();
    void openingStopsThePlayerAndStartsWithUnmodifiedData();
};

void CustomiseDialogTest::eachKindShowsItsPagesAndCaption()
{
    CustomiseFixture f;
    struct Case {
        CustomiseKind kind;
        const char* caption;
        QStringList tabs;
        DataFile* data;
    };
    // All four kinds go through one dialog. Closing must leave the sheet empty, or the next kind
    // would add to the old pages: Scales would show four tabs after the three of Instruments, not
    // one.
    for (const Case& c : {Case{CustomiseKind::Instruments, "Customise Instruments and Tunings",
                               {"Instrument", "Tuning", "MIDI Notes"}, &f.app.instruments},
                          Case{CustomiseKind::Scales, "Customise Scales", {"Scales"}, &f.app.scales},
                          Case{CustomiseKind::Chords, "Customise Chords", {"Chords"}, &f.app.chords},
                          Case{CustomiseKind::Preferences, "Preferences", {"Preferences"},
                               &f.app.preferences}}) {
        f.open(c.kind);
        QCOMPARE(f.dialog.windowTitle(), QString(c.caption));
        QCOMPARE(tabTexts(f.dialog.sheet()), c.tabs);
        QCOMPARE(f.dialog.sheet().currentIndex(), 0);
        // Compares addresses: the dialog must work on the application's own data file and not on
        // an equal copy.
        QCOMPARE(&f.dialog.dataSet(), c.data);
        QVERIFY(f.dialog.okButton()->isDefault());
        QVERIFY(!f.dialog.saveButton()->isEnabled());
        f.dialog.reject();
        QCOMPARE(f.dialog.sheet().count(), 0);
    }
}

void CustomiseDialogTest::okWithoutChangesAsksNothingAndStillRefreshes()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    click(f.dialog.okButton());
    QVERIFY(f.prompt.questions.empty());
    // The whole list is compared, so a request that is missing, extra or out of order fails.
    QCOMPARE(f.host.requests, (std::vector<R>{R::ChordList, R::ClearMarks, R::UpdateTitle}));
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
}

void CustomiseDialogTest::okRefreshesInTheOrderOfTheKind()
{
    struct Case {
        CustomiseKind kind;
        std::vector<R> requests;
    };
    // Scales and Preferences also ask for Respell, and Preferences has no list of its own to
    // rebuild. The requests pile up in the host, so each kind starts with a new fixture.
    for (const Case& c :
         {Case{CustomiseKind::Instruments, {R::InstrumentList, R::ClearMarks, R::UpdateTitle}},
          Case{CustomiseKind::Scales, {R::ScaleList, R::Respell, R::ClearMarks, R::UpdateTitle}},
          Case{CustomiseKind::Chords, {R::ChordList, R::ClearMarks, R::UpdateTitle}},
          Case{CustomiseKind::Preferences, {R::Respell, R::ClearMarks, R::UpdateTitle}}}) {
        CustomiseFixture f;
        f.open(c.kind);
        click(f.dialog.okButton());
        QCOMPARE(f.host.requests, c.requests);
    }
}

void CustomiseDialogTest::changesEnableSaveAndAreWrittenBySave()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    renameFirstChord(f.dialog, "Renamed");
    QVERIFY(f.app.chords.isModified());
    QVERIFY(f.dialog.saveButton()->isEnabled());

    click(f.dialog.saveButton());
    // Save clears the modified mark, and with nothing left to write its button goes grey again.
    QVERIFY(!f.dialog.saveButton()->isEnabled());
    QVERIFY(!f.app.chords.isModified());

    // Nothing is modified any more: "&OK" asks nothing but rebuilds the list.
    click(f.dialog.okButton());
    QVERIFY(f.prompt.questions.empty());
    QCOMPARE(f.host.requests.front(), R::ChordList);

    // A second application reads the folder afresh, so the name it finds must have come from the
    // file.
    FretboardApp fresh;
    f.restart(fresh);
    QCOMPARE(QString::fromStdString(fresh.chords.first()->name), QString("Renamed"));
}

void CustomiseDialogTest::yesToTheQuestionSavesAndARestartShowsIt()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    renameFirstChord(f.dialog, "Saved on OK");
    // threeWay is empty here, so the prompt turns this into Yes also for a question that offers
    // Cancel.
    f.prompt.answer = true;
    click(f.dialog.okButton());
    QCOMPARE(f.prompt.questions.size(), size_t(1));
    QCOMPARE(f.prompt.questions[0].first, std::string("Save Confirmation"));
    QCOMPARE(f.prompt.questions[0].second, std::string("Do you want to save changes ?"));
    QCOMPARE(f.host.requests, (std::vector<R>{R::ChordList, R::ClearMarks, R::UpdateTitle}));

    FretboardApp fresh;
    f.restart(fresh);
    QCOMPARE(QString::fromStdString(fresh.chords.first()->name), QString("Saved on OK"));
}

void CustomiseDialogTest::noToTheQuestionKeepsTheEditsInMemoryOnly()
{
    CustomiseFixture f;
    // A copy of the text, so the rename below does not change it.
    const std::string original = f.app.chords.first()->name;
    f.open(CustomiseKind::Chords);
    renameFirstChord(f.dialog, "Unsaved");
    f.prompt.answer = false;
    click(f.dialog.okButton());
    QCOMPARE(f.prompt.questions.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.app.chords.first()->name), QString("Unsaved"));
    // The lists are refreshed after No as well, since the edited chord stays in memory and has to
    // be shown.
    QCOMPARE(f.host.requests.size(), size_t(3));

    FretboardApp fresh;
    f.restart(fresh);
    QCOMPARE(fresh.chords.first()->name, original);

    // The next opening clears the mark: those edits are written only with a
    // later change that is saved.
    f.open(CustomiseKind::Chords);
    QVERIFY(!f.app.chords.isModified());
    f.dialog.reject();
}

void CustomiseDialogTest::escapeWithoutChangesClosesWithoutQuestionOrRefresh()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    // The key goes to the dialog as the user would press it, so its own handling of Escape is
    // tested and not just reject().
    QTest::keyClick(&f.dialog, Qt::Key_Escape);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.prompt.questions.empty());
    // With nothing changed there is nothing for the main window to show again, unlike OK, which
    // refreshes in any case.
    QVERIFY(f.host.requests.empty());
    QCOMPARE(f.dialog.sheet().count(), 0);
}

// Escape or the close box with unsaved changes: Save writes them, Discard
// reads the file again, Cancel stays in the dialog.
void CustomiseDialogTest::closingWithChangesAsksToSaveThem()
{
    using A = Prompt::Answer;
    struct Case {
        const char* name;
        A answer;
        bool closeBox;
        bool closed;
        const char* nameAfter; // in memory; nullptr for the original
        // Also nullptr for the original name. A null here means, too, that the file must not have
        // been rewritten at all.
        const char* nameInFile;
    };
    const Case cases[] = {
        {"Escape, Save", A::Yes, false, true, "Edited", "Edited"},
        {"close box, Save", A::Yes, true, true, "Edited", "Edited"},
        {"Escape, Discard", A::No, false, true, nullptr, nullptr},
        {"close box, Discard", A::No, true, true, nullptr, nullptr},
        {"Escape, Cancel", A::Cancel, false, false, "Edited", nullptr},
        {"close box, Cancel", A::Cancel, true, false, "Edited", nullptr},
    };
    // These cases are rows of a plain loop, so the checks with a message pass the case's name to
    // tell which one failed.
    for (const Case& c : cases) {
        CustomiseFixture f;
        const std::string original = f.app.chords.first()->name;
        const std::string file = f.dir.path() + "Config/chords.dat";
        const std::string before = readFileBytes(file);
        f.open(CustomiseKind::Chords);
        renameFirstChord(f.dialog, "Edited");
        // Wins over the plain answer, which is Yes by default; without it the Discard and Cancel
        // cases would save.
        f.prompt.threeWay = c.answer;
        if (c.closeBox)
            f.dialog.close();
        else
            QTest::keyClick(&f.dialog, Qt::Key_Escape);
        QVERIFY2(f.prompt.questions.size() == 1, c.name);
        QCOMPARE(f.prompt.questions[0],
                 (std::pair<std::string, std::string>{"Save Confirmation", "[Save, Discard, Cancel] Save changes?"}));
        QVERIFY2(f.dialog.isVisible() == !c.closed, c.name);
        // Memory and file are checked apart because Cancel splits them: the edit stays in memory
        // as "Edited" while the file still has the original name.
        QCOMPARE(f.app.chords.first()->name, std::string(c.nameAfter ? c.nameAfter : original.c_str()));
        FretboardApp fresh;
        f.restart(fresh);
        QCOMPARE(fresh.chords.first()->name, std::string(c.nameInFile ? c.nameInFile : original.c_str()));
        // Comparing bytes is stricter than comparing the first name: it also catches a file
        // written again with other differences.
        if (!c.nameInFile)
            QCOMPARE(readFileBytes(file), before);
        if (c.closed) {
            // Discard refreshes like Save does, although the data is back at the original: the
            // modification had already changed the chords in memory.
            QCOMPARE(f.host.requests, (std::vector<R>{R::ChordList, R::ClearMarks, R::UpdateTitle}));
            QVERIFY(!f.app.chords.isModified());
            QCOMPARE(f.dialog.sheet().count(), 0);
        } else {
            QVERIFY(f.host.requests.empty());
            QVERIFY(f.app.chords.isModified());
            QVERIFY(f.dialog.saveButton()->isEnabled());
            // Cancel left the dialog open with unsaved changes. Answering Discard lets it close
            // before the next case begins.
            f.prompt.threeWay = A::No;
            f.dialog.reject();
        }
    }
}

void CustomiseDialogTest::cancelToTheOkQuestionStaysInTheDialog()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    renameFirstChord(f.dialog, "Still open");
    // Must be set as threeWay, because the plain answer can only give Yes or No.
    f.prompt.threeWay = Prompt::Answer::Cancel;
    click(f.dialog.okButton());
    QCOMPARE(f.prompt.questions.size(), size_t(1));
    QCOMPARE(f.prompt.questions[0].second, std::string("Do you want to save changes ?"));
    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.host.requests.empty());
    QVERIFY(f.app.chords.isModified());
    // The chord page must still be there: closing would have emptied the sheet.
    QCOMPARE(f.dialog.sheet().count(), 1);
    // The changes are still unsaved, so closing asks again; No drops them and lets the dialog go.
    f.prompt.threeWay = Prompt::Answer::No;
    f.dialog.reject();
}

namespace {

// A file where the folder was: no save can succeed, not even as root.
void blockConfigFolder(const std::string& config)
{
    // The folder is moved first to free its name for the file. Its contents stay whole under
    // ".away", where a test can compare them and move them back.
    std::filesystem::rename(config, config + ".away");
    writeFileBytes(config, "not a folder");
}

} // namespace

void CustomiseDialogTest::aFailedSaveOnOkKeepsTheDialogOpenAndNamesTheFile()
{
    CustomiseFixture f;
    const std::string config = f.dir.path() + "Config";
    f.open(CustomiseKind::Instruments);
    f.dialog.instrumentPage()->nameEdit().setText("Renamed");
    click(f.dialog.instrumentPage()->modifyButton());
    // The folder is blocked only after the edit, so opening and modifying work as usual and the
    // save is the only step that fails.
    blockConfigFolder(config);
    f.prompt.answer = true;
    click(f.dialog.okButton());
    QVERIFY(f.dialog.isVisible());
    // All three instrument pages are kept, so the user can go on editing after the message.
    QCOMPARE(f.dialog.sheet().count(), 3);
    QVERIFY(f.host.requests.empty());
    QCOMPARE(f.prompt.messages.size(), size_t(1));
    QCOMPARE(f.prompt.messages[0].first, std::string("Save Failed"));
    QCOMPARE(f.prompt.messages[0].second,
             "Could not write " + config + "/instruments.dat: the changes are kept until a save succeeds");
    QVERIFY(f.app.instruments.isModified());

    // Once the folder is back, the same answer saves and closes.
    std::filesystem::remove(config);
    // The blocking file has to be gone first, since a folder cannot be moved onto a plain file.
    std::filesystem::rename(config + ".away", config);
    // The prompt still answers Yes, so this click asks again and this time the save gets through.
    click(f.dialog.okButton());
    QVERIFY(!f.dialog.isVisible());
    FretboardApp fresh;
    f.restart(fresh);
    QCOMPARE(fresh.instruments.first()->name, std::string("Renamed"));
}

void CustomiseDialogTest::toolbarsAreRebuiltOnlyWhenTheirOptionDiffers()
{
    struct Case {
        // A pointer to the member names both the check box to click and the preference it changes,
        // so one loop serves every case.
        std::int32_t PreferenceRecord::*field;
        int clicks;
        bool rebuilt;
    };
    // One click flips an option and two bring it back. So largeToolbarButtons asks for new
    // toolbars after one click but not after two, and autoNoteNaming does not ask for them, as it
    // is no toolbar option.
    for (const Case& c : {Case{&PreferenceRecord::flatToolbarButtons, 2, false},
                          Case{&PreferenceRecord::largeToolbarButtons, 1, true},
                          Case{&PreferenceRecord::largeToolbarButtons, 2, false},
                          Case{&PreferenceRecord::flatToolbarButtons, 1, true},
                          Case{&PreferenceRecord::autoNoteNaming, 1, false}}) {
        CustomiseFixture f;
        f.open(CustomiseKind::Preferences);
        for (int i = 0; i < c.clicks; ++i)
            click(f.dialog.preferencesPage()->option(c.field));
        // The changes are not saved, yet the toolbars must still follow them: the request depends
        // on the value in memory and not on the file.
        f.prompt.answer = false;
        click(f.dialog.okButton());
        // Toggled twice the value is back, but the record was changed: asked.
        QCOMPARE(f.prompt.questions.size(), size_t(1));
        // The toolbar request comes after the three that Preferences sends each time.
        std::vector<R> expected{R::Respell, R::ClearMarks, R::UpdateTitle};
        if (c.rebuilt)
            expected.push_back(R::RebuildToolbars);
        QCOMPARE(f.host.requests, expected);
    }
}

void CustomiseDialogTest::aFailedSaveSaysSoAndKeepsTheOldFile()
{
    CustomiseFixture f;
    const std::string config = f.dir.path() + "Config";
    const std::string before = readFileBytes(config + "/chords.dat");
    f.open(CustomiseKind::Chords);
    renameFirstChord(f.dialog, "Not written");
    blockConfigFolder(config);
    click(f.dialog.saveButton());

    // The changes are still unsaved, so the button stays on and the user can try again.
    QVERIFY(f.dialog.saveButton()->isEnabled());
    QVERIFY(f.app.chords.isModified());
    QCOMPARE(f.prompt.messages.size(), size_t(1));
    QCOMPARE(f.prompt.messages[0].second,
             "Could not write " + config + "/chords.dat: the changes are kept until a save succeeds");
    QCOMPARE(QString::fromStdString(f.app.chords.first()->name), QString("Not written"));
    // The old file moved along with its folder, so it is looked for under ".away".
    QCOMPARE(readFileBytes(config + ".away/chords.dat"), before);

    // Once the folder is back, "&Save" succeeds.
    std::filesystem::remove(config);
    std::filesystem::rename(config + ".away", config);
    click(f.dialog.saveButton());
    QVERIFY(!f.dialog.saveButton()->isEnabled());
    // The bytes differ from the first ones, so the kept edit reached the file on the second try
    // without being made again.
    QVERIFY(readFileBytes(config + "/chords.dat") != before);
    f.dialog.reject();
}

void CustomiseDialogTest::openingStopsThePlayerAndStartsWithUnmodifiedData()
{
    CustomiseFixture f;
    // Only the mark is set, nothing is edited. Opening the dialog has to clear it, or Save would
    // be enabled with no change made.
    f.app.scales.setModified();
    whenModal<CustomiseDialog>([&](CustomiseDialog& open) {
        QVERIFY(!f.app.scales.isModified());
        QVERIFY(!open.saveButton()->isEnabled());
        open.reject();
    });
    f.dialog.run(CustomiseKind::Scales);
    // Counted on the host, which is apart from the count kept by the document's listener.
    QCOMPARE(f.host.stops, 1);
    // The mark was cleared on opening, so rejecting counts as closing without changes and sends no
    // refresh.
    QVERIFY(f.host.requests.empty());
}

KORAMUND_CUSTOMISE_TEST_MAIN(CustomiseDialogTest)
#include "customise_dialog_test.moc"
