// The colour assignment dialog: entries with swatches, setting a colour,
// defaults, loading and saving colours.dat, and Cancel putting the colours
// back.
#include "CustomiseFixture.h"

#include "config/ColourPresets.h"
#include "customise/CustomColor.h"
#include "render/PaintSurface.h"

#include <QColorDialog>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The same colour as the QColor(12, 34, 56) given to the picker in these tests; the two must
// change together.
constexpr Colour Chosen = makeColour(12, 34, 56);

// Reads the colours from disk into a table of its own, so the result shows what was saved and not
// what the running application holds. The path is joined without a separator, so dir.path() has to
// end with a slash.
ColourTable::Values fileColours(const CustomiseFixture& f)
{
    ColourTable file;
    file.setConfigFolder(f.dir.path() + "Config/");
    file.readColourFile();
    return file.values();
}

// Entry `index` takes the chosen colour through "Set &Colour".
void assign(CustomColor& dialog, int index)
{
    // The row has to be chosen before the picker is set, because choosing a row makes the picker
    // show that row's colour.
    dialog.entryList().setCurrentItem(dialog.entryList().topLevelItem(index));
    dialog.picker().setCurrentColor(QColor(12, 34, 56));
    click(dialog.setColourButton());
}

// Counts only the PaneColours requests, so other kinds of request do not disturb the number.
int paneRepaints(const RecordingHost& host)
{
    return int(std::count(host.requests.begin(), host.requests.end(), CustomiseRequest::PaneColours));
}

} // namespace

class ColourDialogTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheEntriesWithSwatches();
    void choosingARowShowsItsColour();
    void setColourAppliesAtOnce();
    void setColourWithoutARowChangesNothing();
    void cancelPutsTheColoursBackButKeepsTheSavedFile();
    void defaultsThenOkKeepTheDefaultsUnsaved();
    void okKeepsTheColourPickedWithoutSetColour();
    void loadReadsTheFileAndMissingGivesDefaults();
    void aPresetIsTakenLikeAnyEdit_data();
    void aPresetIsTakenLikeAnyEdit();
};

void ColourDialogTest::listsTheEntriesWithSwatches()
{
    CustomiseFixture f;
    CustomColor dialog(f.app.colours, f.host);
    dialog.prepare();
    QCOMPARE(dialog.windowTitle(), QString("Item Colour Assignment"));
    QTreeWidget& list = dialog.entryList();
    QCOMPARE(list.topLevelItemCount(), ColourTable::Count);
    QCOMPARE(list.topLevelItem(1)->text(0), QString("Fretboard Text"));
    QVERIFY(list.isHeaderHidden());
    // The swatch is a white edge, a black line inside it and the entry's colour in the middle, so
    // one pixel of each is enough: (0, 0), (1, 1) and (8, 8).
    QImage swatch = list.topLevelItem(2)->icon(0).pixmap(16, 16).toImage();
    QCOMPARE(QColor(swatch.pixel(0, 0)), QColor(Qt::white));
    QCOMPARE(QColor(swatch.pixel(1, 1)), QColor(Qt::black));
    QCOMPARE(QColor(swatch.pixel(8, 8)), toQColor(f.app.colours.colour(2)));
    QCOMPARE(list.currentItem(), list.topLevelItem(0));
    QVERIFY(dialog.setColourButton()->isDefault());
    // isHidden() tells a button that was hidden on purpose. isVisible() would be false for every
    // button of a dialog that is not on screen.
    for (QPushButton* button : dialog.picker().findChildren<QPushButton*>())
        QVERIFY(!button->text().contains("Custom") || button->isHidden());
}

void ColourDialogTest::choosingARowShowsItsColour()
{
    CustomiseFixture f;
    CustomColor dialog(f.app.colours, f.host);
    dialog.prepare();
    QCOMPARE(dialog.picker().currentColor(), toQColor(f.app.colours.colour(0)));
    dialog.entryList().setCurrentItem(dialog.entryList().topLevelItem(5));
    QCOMPARE(dialog.picker().currentColor(), toQColor(f.app.colours.colour(5)));
}

void ColourDialogTest::setColourAppliesAtOnce()
{
    CustomiseFixture f;
    CustomColor dialog(f.app.colours, f.host);
    dialog.prepare();
    assign(dialog, 4);
    QCOMPARE(f.app.colours.colour(4), Chosen);
    // Exactly one repaint and one redraw: preparing the dialog and choosing the row must not ask
    // for any.
    QCOMPARE(paneRepaints(f.host), 1);
    QCOMPARE(f.host.redraws, 1);
    QImage swatch = dialog.entryList().topLevelItem(4)->icon(0).pixmap(16, 16).toImage();
    QCOMPARE(QColor(swatch.pixel(8, 8)), QColor(12, 34, 56));
}

void ColourDialogTest::setColourWithoutARowChangesNothing()
{
    CustomiseFixture f;
    CustomColor dialog(f.app.colours, f.host);
    dialog.prepare();
    const ColourTable::Values before = f.app.colours.values();
    // This drops the selection but leaves the current item where it was, so the dialog must not
    // take the current row for a chosen one.
    dialog.entryList().clearSelection();
    dialog.picker().setCurrentColor(QColor(12, 34, 56));
    click(dialog.setColourButton());
    QVERIFY(f.app.colours.values() == before);
    QVERIFY(f.host.requests.empty());
}

void ColourDialogTest::cancelPutsTheColoursBackButKeepsTheSavedFile()
{
    CustomiseFixture f;
    const ColourTable::Values before = f.app.colours.values();
    CustomColor dialog(f.app.colours, f.host);
    // The clicks are set up before run(), which returns only once the dialog is closed.
    whenModal<CustomColor>([](CustomColor& open) {
        assign(open, 3);
        click(open.saveButton());
        click(open.cancelButton());
    });
    dialog.run();
    QVERIFY(f.app.colours.values() == before);
    // Save wrote entry 3 before Cancel, so the file keeps the chosen colour while the table in
    // memory is back at its old values.
    QCOMPARE(fileColours(f)[3], Chosen);
    // The command shows the colours put back.
    QCOMPARE(f.host.requests.back(), CustomiseRequest::PaneColours);
    // One redraw comes from setting the colour and at least one more from putting the old colours
    // back.
    QVERIFY(f.host.redraws >= 2);
}

void ColourDialogTest::defaultsThenOkKeepTheDefaultsUnsaved()
{
    CustomiseFixture f;
    // Entry 7 is changed and written before the dialog opens, so the file differs from the
    // defaults. If OK wrote the defaults, the last check would no longer find the chosen colour
    // there.
    f.app.colours.setEntry(7, Chosen);
    f.app.colours.writeColourFile();
    CustomColor dialog(f.app.colours, f.host);
    whenModal<CustomColor>([](CustomColor& open) {
        click(open.defaultsButton());
        click(open.okButton());
    });
    dialog.run();
    QVERIFY(f.app.colours.values() == ColourTable::Defaults);
    QCOMPARE(fileColours(f)[7], Chosen);
}

void ColourDialogTest::okKeepsTheColourPickedWithoutSetColour()
{
    CustomiseFixture f;
    const ColourTable::Values before = f.app.colours.values();
    const std::string file = readFileBytes(f.app.colours.filePath());
    CustomColor dialog(f.app.colours, f.host);
    // "Set &Colour" is not clicked here: OK itself has to give the picked colour to row 5.
    whenModal<CustomColor>([](CustomColor& open) {
        open.entryList().setCurrentItem(open.entryList().topLevelItem(5));
        open.picker().setCurrentColor(QColor(12, 34, 56));
        click(open.okButton());
    });
    dialog.run();
    // Only entry 5 may differ from the values before; the whole table is compared, so a change to
    // another entry fails too.
    ColourTable::Values expected = before;
    expected[5] = Chosen;
    QVERIFY(f.app.colours.values() == expected);
    QCOMPARE(readFileBytes(f.app.colours.filePath()), file);
}

void ColourDialogTest::loadReadsTheFileAndMissingGivesDefaults()
{
    CustomiseFixture f;
    CustomColor dialog(f.app.colours, f.host);
    dialog.prepare();
    // Entry 9 is saved, then replaced in memory by the defaults. Its colour can come back only
    // from the file, which shows that the load button reads it.
    assign(dialog, 9);
    click(dialog.saveButton());
    click(dialog.defaultsButton());
    QVERIFY(f.app.colours.values() == ColourTable::Defaults);
    click(dialog.loadButton());
    QCOMPARE(f.app.colours.colour(9), Chosen);
    // Row 9 was chosen by assign(); after loading, the list stands on the first row.
    QCOMPARE(dialog.entryList().currentItem(), dialog.entryList().topLevelItem(0));

    // The table still holds the chosen colour in entry 9, so finding the defaults after this load
    // means they were really put in and not left over.
    std::remove(f.app.colours.filePath().c_str());
    click(dialog.loadButton());
    QVERIFY(f.app.colours.values() == ColourTable::Defaults);
    QVERIFY(fileColours(f) == ColourTable::Defaults);
    QVERIFY(!readFileBytes(f.app.colours.filePath()).empty());
}

void ColourDialogTest::aPresetIsTakenLikeAnyEdit_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK keeps it") << true;
    QTest::newRow("Cancel puts the colours back") << false;
}

void ColourDialogTest::aPresetIsTakenLikeAnyEdit()
{
    QFETCH(bool, ok);
    // Each preset gets its own fixture, so that neither the colours nor the redraw count of the
    // one before can make a check pass.
    for (const ColourPreset& preset : colourPresets()) {
        CustomiseFixture f;
        // This edit is never written, so the values in memory differ from the file. Cancel must
        // return to these values and not to what is on disk.
        f.app.colours.setEntry(7, Chosen);
        const ColourTable::Values before = f.app.colours.values();
        const ColourTable::Values onDisk = fileColours(f);
        CustomColor dialog(f.app.colours, f.host);
        const QString name = preset.name;
        whenModal<CustomColor>([&](CustomColor& open) {
            QMenu* menu = open.presetsButton()->menu();
            QVERIFY(menu);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                chosen = action->text() == name ? action : chosen;
            QVERIFY2(chosen, qPrintable(name));
            // Taken just before the preset is triggered, so only a redraw caused by the preset
            // counts.
            const int redraws = f.host.redraws;
            chosen->trigger();
            QVERIFY2(f.app.colours.values() == preset.values, "shown at once");
            QVERIFY(f.host.redraws > redraws);
            // The first row is the current one after opening, so the picker must follow entry 0 of
            // the preset.
            QCOMPARE(open.picker().currentColor(), toQColor(preset.values[0]));
            click(ok ? open.okButton() : open.cancelButton());
        });
        dialog.run();
        QVERIFY2(f.app.colours.values() == (ok ? preset.values : before), qPrintable(name));
        QVERIFY2(fileColours(f) == onDisk, "written only by Save");
    }
}

KORAMUND_CUSTOMISE_TEST_MAIN(ColourDialogTest)
#include "colour_dialog_test.moc"
