// The Save, Copy, Backup and Restore commands of the main window.
#include "support/BuiltInChords.h"
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "fretboard/SaveFileName.h"
#include "support/FileSizeLimit.h"
#include "support/NamedRecords.h"
#include "support/SmallDisk.h"
#include "ui/export/CustomSaveDlg.h"
#include "ui/pane/LeftPane.h"
#include "ui/pane/PaneTree.h"
#include "ui/pane/ScalePage.h"

#include <QClipboard>
#include <QDateTime>
#include <QLocale>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>

#include <filesystem>
#include <sys/stat.h>

namespace {

// The items of a list that stand for a record.
int recordItems(const PaneTree& tree)
{
    int count = 0;
    // The iterator takes a pointer to a tree that is not const, hence the cast; nothing in the
    // tree is changed. Headings stand for no record and are not counted.
    for (QTreeWidgetItemIterator it(const_cast<PaneTree*>(&tree)); *it; ++it)
        count += PaneTree::recordOf(*it) ? 1 : 0;
    return count;
}

} // namespace

// The save dialog blocks its command, so each test calls acceptNextSaveDialog before it runs
// CmdFileSave. The first argument asks for a grey picture; a filter and a typed name may follow. A
// test about a failed save first saves with success, then compares the bytes on disk.
class ExportCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveWritesTheCapturedPictureUnderTheProposedName()
    {
        UiFixture f;
        const CapturedImage& captured = f.view().capturedImage();
        QVERIFY(!captured.empty());
        acceptNextSaveDialog(false);
        f.run(CmdFileSave);
        // Folder and name are joined without a separator, so savedFolder has to end with one.
        QString path = QString::fromStdString(f.app.folders.savedFolder + proposedSaveName(f.doc));
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QImage saved(path);
        // The picture is stored at the size of the captured image, neither scaled nor cropped.
        QCOMPARE(saved.size(), QSize(captured.width(), captured.height()));
    }

    void aSaveThatCannotBeWrittenKeepsTheOldPictureAndSaysSo()
    {
        UiFixture f;
        // The first save, in colour, puts the picture on disk that the failed one must not harm.
        acceptNextSaveDialog(false);
        f.run(CmdFileSave);
        const std::string path = f.app.folders.savedFolder + proposedSaveName(f.doc);
        const std::string before = readFileBytes(path);
        QVERIFY(!before.empty());
        // A greyscale picture differs from the one on disk; the disk has no
        // room for it.
        acceptNextSaveDialog(true);
        {
            // The limit lasts for this block only, so the checks after it run without it. At 1000
            // bytes it is less than the picture needs.
            FileSizeLimit full(1000);
            f.run(CmdFileSave);
        }
        QCOMPARE(f.prompt.lastText, "JpegFile :\nCan't open " + path + "\n");
        QVERIFY2(readFileBytes(path) == before, "the old picture was changed");
        // One file in all: the failed save has left no partial or temporary file beside the old
        // picture.
        QCOMPARE(QDir(QString::fromStdString(f.app.folders.savedFolder)).entryList(QDir::Files).size(), 1);
    }

    void onAFullDiskTheSaveKeepsTheOldPictureByteForByte()
    {
        SmallDisk disk;
        // Mounting needs rights that not every machine gives. The test is then skipped and does
        // not count as failed.
        if (!disk.mounted())
            QSKIP("no file system can be mounted here");
        UiFixture f;
        // Redirected before the first save, so that the old picture lies on the small disk as
        // well.
        f.app.folders.savedFolder = disk.path();
        acceptNextSaveDialog(false);
        f.run(CmdFileSave);
        const std::string path = disk.path() + proposedSaveName(f.doc);
        const std::string before = readFileBytes(path);
        QVERIFY(!before.empty());
        // Filled after the first save, which still needed the room.
        disk.fill();
        acceptNextSaveDialog(true);
        f.run(CmdFileSave);
        QCOMPARE(f.prompt.lastText, "JpegFile :\nCan't open " + path + "\n");
        QVERIFY2(readFileBytes(path) == before, "the old picture was changed");
        // Comparing the whole listing shows that beside the picture and the file that fills the
        // disk nothing was left behind.
        QCOMPARE(QDir(QString::fromStdString(disk.path())).entryList(QDir::Files, QDir::Name),
                 QStringList({QString::fromStdString(proposedSaveName(f.doc)), "filler"}));
    }

    void theSvgFilterSavesADrawingOfTheView()
    {
        UiFixture f;
        const std::string proposed = proposedSaveName(f.doc);
        // Cuts the last four characters, the dot and a suffix of three letters, and puts ".svg" in
        // their place: "Name.jpg" has eight, keeps four and becomes "Name.svg".
        const QString drawingName = QString::fromStdString(proposed.substr(0, proposed.size() - 4)) + ".svg";
        const QDir saved(QString::fromStdString(f.app.folders.savedFolder));
        // Copied as a plain size, because zooming in later changes the captured image.
        const QSize actualSize(f.view().capturedImage().width(), f.view().capturedImage().height());
        struct Case {
            QString typed; // empty: the proposed name, its suffix changed by the filter
            QString written;
        };
        const Case cases[] = {{{}, drawingName}, {"lesson", "lesson.svg"}};
        for (const Case& c : cases) {
            acceptNextSaveDialog(false, CustomSaveDlg::SvgFilter, c.typed);
            f.run(CmdFileSave);
            const QString path = saved.filePath(c.written);
            QSvgRenderer drawing(path);
            QVERIFY2(drawing.isValid(), qPrintable(path));
            // One unit of the drawing is one pixel of the captured picture, so the view box has
            // the same size.
            QCOMPARE(drawing.viewBox().size(), actualSize);
            // The note names have to be text elements; names drawn as outlines would not contain
            // this string.
            QVERIFY2(readFileBytes(path.toStdString()).find(">C#</text>") != std::string::npos, "the markers' names as text");
        }
        QCOMPARE(saved.entryList(QDir::Files), (QStringList{drawingName, "lesson.svg"}));

        // Zoomed in, the drawing is the zoomed picture.
        f.run(CmdZoomIn);
        // The captured image follows the zoom only when the board is painted, so its new size is
        // read after this.
        f.paint();
        const QSize zoomedSize(f.view().capturedImage().width(), f.view().capturedImage().height());
        QVERIFY(zoomedSize.width() > actualSize.width());
        acceptNextSaveDialog(false, CustomSaveDlg::SvgFilter, "zoomed");
        f.run(CmdFileSave);
        QCOMPARE(QSvgRenderer(saved.filePath("zoomed.svg")).viewBox().size(), zoomedSize);

        // A disk with no room keeps the old drawing and says so.
        const std::string path = saved.filePath("lesson.svg").toStdString();
        const std::string before = readFileBytes(path);
        // Another mode gives another drawing. If a save did get through, the bytes would differ
        // from the old ones.
        f.run(CmdModeChords);
        acceptNextSaveDialog(false, CustomSaveDlg::SvgFilter, "lesson");
        {
            FileSizeLimit full(1000);
            f.run(CmdFileSave);
        }
        QCOMPARE(f.prompt.lastText, "Can't save " + path + ":\nFile too large");
        QVERIFY2(readFileBytes(path) == before, "the old drawing was changed");
        // The two drawings from the loop and "zoomed.svg"; the failed save has added none.
        QCOMPARE(saved.entryList(QDir::Files).size(), 3);
    }

    void theNamesSuffixDecidesTheFormatWhateverTheFilter()
    {
        UiFixture f;
        const QDir saved(QString::fromStdString(f.app.folders.savedFolder));
        // Brought to one pixel format, as images of different formats do not compare equal even
        // with the same colours.
        const QImage captured = f.view().capturedImage().toImage().convertToFormat(QImage::Format_RGB32);
        struct Case {
            QString filter;
            QString typed;
            QString written;
            QByteArray start; // the format's signature
        };
        // The first bytes tell the format whatever the file is called, so a picture written in the
        // wrong format under the right name is found out.
        const QByteArray png("\x89PNG\r\n\x1a\n"), jpeg("\xff\xd8\xff"), svg("<?xml");
        // A suffix that was typed wins over the filter: "a.png" under the JPEG filter is a PNG. A
        // name without one gets the suffix of the filter, so "c" becomes "c.png" and "f" becomes
        // "f.jpg".
        const Case cases[] = {
            {CustomSaveDlg::JpegFilter, "a.png", "a.png", png},
            {CustomSaveDlg::SvgFilter, "b.png", "b.png", png},
            {CustomSaveDlg::PngFilter, "c", "c.png", png},
            {CustomSaveDlg::PngFilter, "d.jpg", "d.jpg", jpeg},
            {CustomSaveDlg::PngFilter, "e.jpeg", "e.jpeg", jpeg},
            {CustomSaveDlg::JpegFilter, "f", "f.jpg", jpeg},
            {CustomSaveDlg::PngFilter, "g.svg", "g.svg", svg},
        };
        for (const Case& c : cases) {
            acceptNextSaveDialog(false, c.filter, c.typed);
            f.run(CmdFileSave);
            const QString path = saved.filePath(c.written);
            const std::string bytes = readFileBytes(path.toStdString());
            QVERIFY2(QByteArray::fromStdString(bytes).startsWith(c.start), qPrintable(c.filter + " " + c.typed));
        }
        // A PNG holds the captured pixels as they are, or in grey.
        QCOMPARE(QImage(saved.filePath("a.png")).convertToFormat(QImage::Format_RGB32), captured);
        acceptNextSaveDialog(true, CustomSaveDlg::PngFilter, "grey.png");
        f.run(CmdFileSave);
        const QImage grey(saved.filePath("grey.png"));
        QCOMPARE(grey.size(), captured.size());
        QVERIFY(grey.allGray());
        // The captured picture has colour, so the grey result above comes from the option and not
        // from the picture.
        QVERIFY(!captured.allGray());
    }

    void copyPutsTheCapturedPixelsOnTheClipboard()
    {
        UiFixture f;
        f.run(CmdEditCopy);
        QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QImage captured = f.view().capturedImage().toImage().convertToFormat(QImage::Format_RGB32);
        // Two null images are equal, so an empty clipboard is ruled out before the comparison.
        QVERIFY(!copied.isNull());
        QCOMPARE(copied, captured);
    }

    void restoreBringsBackTheChordsOfTheBackup()
    {
        UiFixture f;
        f.run(CmdBackup);
        QCOMPARE(f.prompt.messageCount, 0);
        QCOMPARE(f.statusLine().shownText(),
                 QString::fromStdString("Configuration backed up in " + f.app.folders.backupFolder));
        ChordsFile& chords = f.app.chords;
        // Changes the first chord, drops the last and saves, so that memory and disk both differ
        // from the backup and a restore that did nothing would show.
        toEdit(chords, *chords.first()).name = "Changed";
        chords.remove(chords.records().back().id);
        chords.setRecordCount(chords.size());
        QVERIFY(chords.save());
        // The last chord is made current, so that finding the first one current after the restore
        // shows that the choice was reset.
        f.doc.chooseChord(chords.records().back());

        // Asked first, with the date of the backup; "No" changes nothing.
        f.run(CmdRestore);
        QCOMPARE(f.prompt.questionCount, 1);
        QCOMPARE(f.prompt.lastTitle, std::string("Restore configuration"));
        struct stat made;
        // The date in the question is the modification time of this file in the backup folder, so
        // the expected text is built from the same source.
        QCOMPARE(::stat((f.app.folders.backupFolder + "display.dat").c_str(), &made), 0);
        QCOMPARE(QString::fromStdString(f.prompt.lastText),
                 "Replace the configuration with the backup of "
                     + QLocale().toString(QDateTime::fromSecsSinceEpoch(made.st_mtime), QLocale::LongFormat) + "?");
        QCOMPARE(chords.first()->name, std::string("Changed"));

        // The same command again, this time with the answer "yes".
        f.prompt.setAnswer(true);
        f.run(CmdRestore);
        QCOMPARE(f.prompt.messageCount, 0);
        QCOMPARE(chords.size(), BuiltInChordCount);
        QCOMPARE(chords.first()->name, std::string("Major"));
        // The reload makes new records, so document and lists are compared by address: each choice
        // has to point at the first record of its new list.
        QCOMPARE(f.doc.currentChord(), chords.first());
        QCOMPARE(f.doc.currentScale(), f.app.scales.first());
        QCOMPARE(f.doc.currentInstrument(), f.app.instruments.first());
        f.paint();
        QVERIFY(!f.view().regions().regions().empty());
    }

    void restoreWhoseScalesFailToLoadRebuildsEveryList()
    {
        UiFixture f;
        f.run(CmdBackup);
        QCOMPARE(f.prompt.messageCount, 0);
        // The damaged backup is copied back, but its built-in default cannot
        // be written while no file may grow past 100 bytes: the reload
        // frees every scale and leaves none.
        writeFileBytes(f.app.folders.backupFolder + "scales.dat", "damaged");
        // Not the first chord, so that the check for the first one below shows that the chords
        // were rebuilt although the scales failed.
        f.doc.chooseChord(f.app.chords.records().back());
        f.prompt.setAnswer(true);
        {
            FileSizeLimit full(100);
            f.run(CmdRestore);
        }
        QCOMPARE(f.prompt.lastTitle, std::string("Restore Failed"));
        QCOMPARE(f.prompt.lastText, std::string("Restore Failed - File too large"));
        QCOMPARE(f.app.scales.size(), 0);
        QVERIFY2(f.doc.currentScale() == nullptr, "the document still points at a freed scale");
        QCOMPARE(recordItems(f.pane().scalePage().tree()), 0);
        // The other lists are rebuilt too: their first records are current.
        QCOMPARE(f.doc.currentChord(), f.app.chords.first());
        QCOMPARE(f.doc.currentKey(), &f.app.keys.records().front());
        QCOMPARE(f.doc.currentInstrument(), f.app.instruments.first());
        f.paint();
        // Without a current scale there is nothing to mark, and painting has to cope with the
        // null.
        QVERIFY(f.view().regions().regions().empty());
    }

    void aFailedBackupSaysWhyInTheStatusLineAndAMessage()
    {
        UiFixture f;
        std::filesystem::remove_all(f.app.folders.backupFolder);
        // Puts a plain file where the backup folder was. The path ends with a separator, which is
        // cut off to name the file; opening anything below it then fails with "Not a directory".
        writeFileBytes(f.app.folders.backupFolder.substr(0, f.app.folders.backupFolder.size() - 1), "");
        f.run(CmdBackup);
        QCOMPARE(f.prompt.messageCount, 1);
        QCOMPARE(f.prompt.lastTitle, std::string("Backup Failed"));
        QCOMPARE(f.prompt.lastText, std::string("Backup Failed - Not a directory"));
        QCOMPARE(f.statusLine().shownText(), QString("Backup Failed - Not a directory"));
    }

    void restoreWithoutBackupReportsScalesAndChangesNothing()
    {
        UiFixture f;
        // The last chord, because a restore that reset the lists would make the first one current
        // and be noticed.
        const ChordDef* current = &f.app.chords.records().back();
        f.doc.chooseChord(*current);
        f.run(CmdRestore);
        QCOMPARE(f.prompt.lastTitle, std::string("Restore Failed"));
        QCOMPARE(f.prompt.lastText, std::string("Restore Failed - No such file or directory"));
        // The same address as before: the failed restore neither reloaded the chords nor changed
        // the choice.
        QCOMPARE(f.doc.currentChord(), current);
    }
};

KORAMUND_UI_TEST_MAIN(ExportCommandsTest)
#include "export_commands_test.moc"
