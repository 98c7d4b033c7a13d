// The board on a screen of twice the pixel density: painted at the
// window's device pixel ratio, laid out and hit-tested in logical pixels,
// saved and copied with the pixels shown.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "fretboard/SaveFileName.h"
#include "render/FretboardRenderer.h"

#include <QClipboard>
#include <QFileInfo>

namespace {

QSize logicalSize(const ScreenFrame& frame)
{
    return {frame.placement.width, frame.placement.height + ScreenPlacement::BandHeight};
}

// The same board painted at one pixel per logical pixel.
ScreenFrame plainFrame(UiFixture& f)
{
    return f.view().renderer().paintScreen(f.view().viewport()->width(), f.view().viewport()->height(), 1.0);
}

} // namespace

class HiDpiViewTest : public QObject {
    Q_OBJECT
private slots:
    void boardIsPaintedAtTheWindowsPixelRatio_data();
    void boardIsPaintedAtTheWindowsPixelRatio();
    void saveAndCopyHaveThePixelsShown();
};

void HiDpiViewTest::boardIsPaintedAtTheWindowsPixelRatio_data()
{
    QTest::addColumn<bool>("leftHanded");
    QTest::newRow("right handed") << false;
    QTest::newRow("left handed") << true;
}

void HiDpiViewTest::boardIsPaintedAtTheWindowsPixelRatio()
{
    QFETCH(bool, leftHanded);
    UiFixture f;
    f.run(leftHanded ? CmdLeftHanded : CmdRightHanded);
    f.paint();
    QCOMPARE(f.view().viewport()->devicePixelRatioF(), 2.0);
    const ScreenFrame& frame = f.view().frame();
    const QSize logical = logicalSize(frame);
    QCOMPARE(frame.picture.devicePixelRatio(), 2.0);
    QCOMPARE(frame.picture.size(), logical * 2);

    // Its own pixels, not the plain picture magnified.
    const ScreenFrame plain = plainFrame(f);
    const QImage magnified = plain.picture.scaled(logical * 2);
    QVERIFY(frame.picture.convertToFormat(QImage::Format_RGB32) != magnified.convertToFormat(QImage::Format_RGB32));
    // The same picture: a half-size copy is close to the plain one.
    const QImage halved = frame.picture.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    int close = 0;
    for (int y = 0; y < logical.height(); ++y) {
        for (int x = 0; x < logical.width(); ++x) {
            const QColor a = halved.pixelColor(x, y), b = plain.picture.pixelColor(x, y);
            close += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        }
    }
    QVERIFY2(close > logical.width() * logical.height() * 9 / 10, qPrintable(QString::number(close)));

    // Layout and markers in logical pixels, as on a plain screen.
    QCOMPARE(frame.regions.size(), plain.regions.size());
    for (std::size_t i = 0; i < plain.regions.size(); ++i) {
        const NoteRegion& a = frame.regions.regions()[i];
        const NoteRegion& b = plain.regions.regions()[i];
        QCOMPARE(a.centre.x, b.centre.x);
        QCOMPARE(a.centre.y, b.centre.y);
        QCOMPARE(a.radius, b.radius);
    }
    QCOMPARE(frame.layout.noteX, plain.layout.noteX);
    QCOMPARE(frame.layout.stringY, plain.layout.stringY);
}

void HiDpiViewTest::saveAndCopyHaveThePixelsShown()
{
    UiFixture f;
    const ScreenFrame& frame = f.view().frame();
    const QSize shown = frame.picture.size();
    QCOMPARE(shown, logicalSize(frame) * 2);
    const CapturedImage& captured = f.view().capturedImage();
    QCOMPARE(QSize(captured.width(), captured.height()), shown);
    QCOMPARE(captured.pixels(), CapturedImage(frame.picture).pixels());

    f.run(CmdEditCopy);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), shown);
    for (const char* suffix : {".jpg", ".png"}) {
        const QString path = QString::fromStdString(f.app.folders.savedFolder) + "board" + suffix;
        acceptNextSaveDialog(false, {}, path);
        f.run(CmdFileSave);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(QImage(path).size(), shown);
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    HiDpiViewTest test;
    return runUiTest(argc, argv, test);
}
#include "hidpi_view_test.moc"
