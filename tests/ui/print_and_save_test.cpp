// The printed page (as a PDF turned into pixels by pdftoppm) and the save
// dialog's extra controls.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "render/FretboardRenderer.h"
#include "support/NamedChild.h"
#include "support/NamedRecords.h"
#include "ui/export/CustomSaveDlg.h"
#include "ui/export/FretboardPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>

namespace {

// It also serves as the length of an inch in pixels: one and a half inches are row 108.
constexpr int Dpi = 72; // pdftoppm's resolution: one pixel per point

// The page printed to a PDF file and rasterised at 72 dpi.
QImage printedPage(UiFixture& f, const QString& pdf)
{
    // Any failure, in printing or in the conversion, yields a null image, which the callers must
    // check before measuring.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    FretboardPrinter fretboardPrinter(f.view().renderer());
    if (!fretboardPrinter.printPage(printer, f.view().viewport()->width()))
        return {};
    QString prefix = pdf + "-page";
    // Waits for the tool to end. A tool that cannot be started gives a negative result and so
    // counts as a failure too.
    if (QProcess::execute("pdftoppm", {"-r", QString::number(Dpi), "-png", pdf, prefix}) != 0)
        return {};
    // The tool adds the page number to the prefix, and a document of fewer than ten pages gets it
    // without a leading zero.
    return QImage(prefix + "-1.png");
}

int pageCount(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    // The wanted line looks like "Pages:   1". The label is six characters long, so the rest,
    // trimmed, is the number. Without such a line, as when the tool did not run, the result is -1.
    for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The first row, from the top, that is dark across most of the page: the
// board's top edge.
int boardTop(const QImage& page)
{
    for (int y = 0; y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
        // An A4 page is about 595 pixels wide here, so close to 300 of them must be dark. Text
        // such as the fret numbers does not fill a row that far.
        if (dark > page.width() / 2)
            return y;
    }
    return -1;
}

// Dark pixels left of the nut, in the rows of the board: the open-string
// markers.
int openStringInk(const QImage& page, int top)
{
    // Counts in a square of one inch, 72 by 72 pixels, at the left edge of the page. The top must
    // be a row that was really found, since -1 would start the count outside the image.
    int count = 0;
    for (int y = top; y < top + Dpi; ++y)
        for (int x = 0; x < Dpi; ++x)
            count += qGray(page.pixel(x, y)) < 128;
    return count;
}

} // namespace

// The printing tests measure a page that went through a PDF and back into pixels. The dialog tests
// drive the controls and read the outcome from saveOptions() and chosenPath().
class PrintAndSaveTest : public QObject {
    Q_OBJECT
private slots:
    void printsOnePageWithTheBoardOneAndAHalfInchesDown()
    {
        UiFixture f;
        QString pdf = QString::fromStdString(f.dir.path() + "scales.pdf");
        QImage page = printedPage(f, pdf);
        QVERIFY(!page.isNull());
        QCOMPARE(pageCount(pdf), 1);
        // The board's rectangle starts 1.5 inch down; its edge lies below the
        // row of fret numbers inside it.
        QVERIFY(boardTop(page) > Dpi * 3 / 2);
        // Together with the line above, the edge must fall between rows 108 and 144.
        QVERIFY(boardTop(page) < Dpi * 2);
        QVERIFY(openStringInk(page, boardTop(page)) > 20); // the scale's notes
    }

    void printsNoNotesInTheSearchModes()
    {
        UiFixture f;
        f.run(CmdModeScaleSearch);
        // Selects notes first, so that there would be something to print if these modes printed
        // notes.
        for (const char* name : {"C", "E", "G"})
            f.doc.selectNote(findKeyByName(f.app.keys, name)->pitch);
        QImage page = printedPage(f, QString::fromStdString(f.dir.path() + "search.pdf"));
        QVERIFY(!page.isNull());
        // Finding the board first matters: a page without one would have no ink beside it either,
        // and the count of 0 would prove nothing.
        QVERIFY(boardTop(page) > Dpi * 3 / 2);
        QVERIFY(boardTop(page) < Dpi * 2);
        QCOMPARE(openStringInk(page, boardTop(page)), 0);
    }

    void saveDialogProposesTheNameAndKeepsTheLastValidCompression()
    {
        UiFixture f;
        CustomSaveDlg dialog(QString::fromStdString(f.app.folders.savedFolder), "Guitar-Standard-A-Major.jpg");
        QCOMPARE(dialog.windowTitle(), QString("Save Current Fretboard"));
        QCOMPARE(dialog.saveOptions().compression, 15);
        QCOMPARE(dialog.saveOptions().greyscale, false);
        QCOMPARE(dialog.defaultSuffix(), QString("jpg"));
        QVERIFY(dialog.findChild<QLineEdit*>() != nullptr);

        QSpinBox& box = namedChild<QSpinBox>(dialog, "compression");
        QLineEdit* edit = box.findChild<QLineEdit*>();
        // The typed digits must replace the old value instead of being added to it.
        edit->selectAll();
        // Typed rather than set, since setValue() would clamp 150 to the maximum. The digits 1 and
        // 15 fit the range, 150 does not, so 15 remains.
        QTest::keyClicks(edit, "150");
        QCOMPARE(dialog.saveOptions().compression, 15);
        box.setValue(100);
        box.stepUp();
        QCOMPARE(dialog.saveOptions().compression, 0); // the box wraps
        namedChild<QCheckBox>(dialog, "greyscale").setChecked(true);
        QVERIFY(dialog.saveOptions().greyscale);
        QCOMPARE(namedChild<QCheckBox>(dialog, "greyscale").text(), QString("Make &Greyscale"));
    }

    void eachFilterAsksForItsOwnControlsAndTheNamesSuffixDecides()
    {
        UiFixture f;
        CustomSaveDlg dialog(QString::fromStdString(f.app.folders.savedFolder), "Guitar-Standard-A-Major.jpg");
        // The order matters below, where the arrow keys step through the filters one at a time.
        QCOMPARE(dialog.nameFilters(), (QStringList{"JPEG Files (*.jpg)", "PNG Files (*.png)", "SVG Drawings (*.svg)",
                                                    "All Files (*.*)"}));
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Jpeg);
        // This is the object name Qt gives the filter box in its own file dialog; a native dialog
        // would have no such child.
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(types);
        // A key press changes the filter as a user does, with the signals of a user's choice, on
        // which the controls and the suffix can follow.
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog.selectedNameFilter(), CustomSaveDlg::PngFilter);
        QCOMPARE(dialog.defaultSuffix(), QString("png"));
        // Nothing to compress in a PNG, but its pixels may turn grey.
        QVERIFY(!namedChild<QSpinBox>(dialog, "compression").isEnabled());
        QVERIFY(namedChild<QCheckBox>(dialog, "greyscale").isEnabled());
        // The proposed name keeps its stem and swaps .jpg for the suffix of the filter.
        QCOMPARE(QFileInfo(dialog.chosenPath()).fileName(), QString("Guitar-Standard-A-Major.png"));
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Png);
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog.selectedNameFilter(), CustomSaveDlg::SvgFilter);
        QCOMPARE(dialog.defaultSuffix(), QString("svg"));
        QVERIFY(!namedChild<QSpinBox>(dialog, "compression").isEnabled());
        // A drawing has neither compression nor pixels to turn grey, so both controls are off.
        QVERIFY(!namedChild<QCheckBox>(dialog, "greyscale").isEnabled());
        QCOMPARE(QFileInfo(dialog.chosenPath()).fileName(), QString("Guitar-Standard-A-Major.svg"));
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Svg);
        // A name's own suffix decides, whatever the filter.
        dialog.selectFile("board.jpeg");
        // The SVG filter is still selected here, and the longer spelling .jpeg counts as JPEG just
        // like .jpg.
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Jpeg);
        dialog.selectFile("board.PNG");
        // The case of the suffix makes no difference.
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Png);
        QTest::keyClick(types, Qt::Key_Up);
        QTest::keyClick(types, Qt::Key_Up);
        // Two steps up lead from the SVG filter back to the JPEG one, which brings the compression
        // back.
        QVERIFY(namedChild<QSpinBox>(dialog, "compression").isEnabled());
        dialog.selectFile("board.svg");
        // The same rule seen from the JPEG filter: the suffix of the name wins over it as well.
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Svg);
        dialog.selectFile("board.png");
        QCOMPARE(dialog.saveOptions().format, SaveFormat::Png);
    }
};

KORAMUND_UI_TEST_MAIN(PrintAndSaveTest)
#include "print_and_save_test.moc"
