// Window placement: validation of stored values, the defaults of a first
// run, repair of bad values, and storing on close.
#include "UiFixture.h"

#include "ui/frame/WindowPlacement.h"

#include <QFontMetricsF>
#include <QSettings>
#include <QSplitter>

namespace {

// Writes the keys directly instead of through PlacementSettings, so the tests also pin the key
// names that read() depends on. The sync puts the values into the file, where settings opened
// later on the same folder find them.
void store(QSettings& s, const WindowPlacement& p)
{
    s.setValue("WindowPosLeft", p.left);
    s.setValue("WindowPosTop", p.top);
    s.setValue("WindowPosRight", p.right);
    s.setValue("WindowPosBottom", p.bottom);
    s.setValue("ControlWindowWidth", p.paneWidth);
    s.sync();
}

// A fixed size keeps the validation and repair tests independent of the display they run on.
const QSize Screen(1280, 800);

} // namespace

// The tests work at three levels: isValid() and defaultsFor() on plain numbers, restore() on
// settings in a temporary folder, and a whole window that is opened and closed.
class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void firstRunStoresAndUsesTheDefaults();
    void scaledDefaultsNeverExceedTheScreen();
    void badPlacementIsReplacedByTheDefaults();
    void missingPaneWidthAloneIsNotRepaired();
    void closingStoresTheWindowAndThePaneWidth();
};

// The values are edges, not sizes. Left and top must lie from 0 up to the screen's width and
// height, and the window must be at least 50 pixels each way: 149 - 100 = 49 fails, 150 - 100 = 50
// passes.
void PlacementTest::validation_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("valid");
    QTest::newRow("defaults") << 0 << 0 << 702 << 470 << true;
    QTest::newRow("left -5") << -5 << 0 << 702 << 470 << false;
    QTest::newRow("left -1") << -1 << 0 << 702 << 470 << false;
    QTest::newRow("top -1") << 0 << -1 << 702 << 470 << false;
    QTest::newRow("40 wide") << 100 << 0 << 140 << 470 << false;
    QTest::newRow("49 wide") << 100 << 0 << 149 << 470 << false;
    QTest::newRow("50 wide") << 100 << 0 << 150 << 470 << true;
    QTest::newRow("40 high") << 0 << 100 << 702 << 140 << false;
    QTest::newRow("49 high") << 0 << 100 << 702 << 149 << false;
    QTest::newRow("50 high") << 0 << 100 << 702 << 150 << true;
    QTest::newRow("50 by 50 at the origin") << 0 << 0 << 50 << 50 << true;
    // The width comes out as 100 - 700 = -600, far below the 50 required.
    QTest::newRow("inverted") << 700 << 0 << 100 << 470 << false;
    QTest::newRow("upside down") << 0 << 400 << 702 << 100 << false;
    QTest::newRow("left beyond the screen") << 1281 << 0 << 1400 << 470 << false;
    // The limit itself still counts as valid; only 1281 is beyond it.
    QTest::newRow("left at the screen's edge") << 1280 << 0 << 1400 << 470 << true;
    QTest::newRow("top beyond the screen") << 0 << 801 << 702 << 900 << false;
    QTest::newRow("top at the screen's edge") << 0 << 800 << 702 << 900 << true;
    // Only the left and top edges are held against the screen, so a window may reach past it on
    // the right and below.
    QTest::newRow("right and bottom beyond the screen") << 1000 << 700 << 2000 << 1500 << true;
    // A key that is not stored reads as -1, so settings without any placement are invalid and lead
    // to the defaults.
    QTest::newRow("missing values") << -1 << -1 << -1 << -1 << false;
    QTest::newRow("missing right") << 0 << 0 << -1 << 470 << false;
    QTest::newRow("missing bottom") << 0 << 0 << 702 << -1 << false;
}

void PlacementTest::validation()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(bool, valid);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((WindowPlacement{left, top, right, bottom, 163}.isValid(Screen)), valid);
    // The pane width is never judged.
    QCOMPARE((WindowPlacement{left, top, right, bottom, -1}.isValid(Screen)), valid);
}

void PlacementTest::firstRunStoresAndUsesTheDefaults()
{
    UiFixture f;
    // The described 702 x 470 window and 163-pixel pane were measured in a
    // font whose 52 letters are 6 pixels wide on average.
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Letters 416 pixels wide in all average 8, and 8 / 6 gives a scale of 1.33: the pane then
    // starts from 217 pixels and the window from 936 by 627.
    const double scale = QFontMetricsF(QApplication::font()).horizontalAdvance(letters) / 52 / 6.0;
    // The pane may need more for its names; the board keeps its width.
    const QSize screen = f.frame->screen()->availableGeometry().size();
    const int pane = f.splitter().sizes().value(0);
    QVERIFY(pane >= qRound(163 * scale));
    // The board's share is the scaled window less the scaled pane, 936 - 217 = 719 in that
    // example. A pane widened to 240 makes the window 959 wide, unless the screen is narrower.
    const QSize size(std::min(screen.width(), pane + qRound(702 * scale) - qRound(163 * scale)),
                     std::min(screen.height(), qRound(470 * scale)));
    QCOMPARE(f.frame->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(f.frame->size(), size);
    // With the window at the origin its right and bottom edges equal its size, and the stored pane
    // width is the one really shown.
    QCOMPARE(PlacementSettings(f.settings()).read(), (WindowPlacement{0, 0, size.width(), size.height(), pane}));
}

void PlacementTest::scaledDefaultsNeverExceedTheScreen()
{
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 3);
    // The last argument is the least width the pane needs. Here 100 is below the scaled 163, so
    // the scale decides; with 900 below, the need decides.
    const WindowPlacement placement = WindowPlacement::defaultsFor(large, QSize(1000, 700), 100);
    QCOMPARE(placement.right, 1000);
    QCOMPARE(placement.bottom, 700);
    QVERIFY(placement.paneWidth > 163);
    QCOMPARE(WindowPlacement::defaultsFor(large, QSize(1000, 700), 900).paneWidth, 900);
}

void PlacementTest::badPlacementIsReplacedByTheDefaults()
{
    TempDir base;
    ProgramSettings settings = settingsIn(base.path());
    // Only the left edge is bad, yet the whole placement is replaced, pane width included.
    store(settings.store(), {-5, 10, 600, 400, 300});
    ScriptedPrompt prompt;
    // Numbers found nowhere else in the test, so a match can only come from the callback.
    const WindowPlacement defaults{0, 0, 750, 500, 180};
    PlacementSettings placement(settings.store());
    const WindowPlacement restored = placement.restore(Screen, [&] { return defaults; }, prompt);
    QCOMPARE(restored, defaults);
    // The repair is also written back, and without a message to the user.
    QCOMPARE(placement.read(), defaults);
    QCOMPARE(prompt.messageCount, 0);
}

void PlacementTest::missingPaneWidthAloneIsNotRepaired()
{
    TempDir base;
    ProgramSettings settings = settingsIn(base.path());
    store(settings.store(), {10, 20, 610, 420, 200});
    settings.store().remove("ControlWindowWidth");
    ScriptedPrompt prompt;
    // The callback returns an empty placement, which would show in the result if the defaults were
    // used.
    const WindowPlacement restored =
        PlacementSettings(settings.store()).restore(Screen, [] { return WindowPlacement{}; }, prompt);
    // The missing width is passed on as -1, and restoring adds no key for it.
    QCOMPARE(restored, (WindowPlacement{10, 20, 610, 420, -1}));
    QVERIFY(!settings.store().contains("ControlWindowWidth"));
}

void PlacementTest::closingStoresTheWindowAndThePaneWidth()
{
    TempDir base;
    {
        // The inner block ends these settings before the fixture opens the same folder.
        ProgramSettings earlier = settingsIn(base.path());
        store(earlier.store(), {30, 40, 830, 640, 200});
    }
    {
        UiFixture f(base.path());
        // The stored edges give 830 - 30 = 800 by 640 - 40 = 600.
        QCOMPARE(f.frame->size(), QSize(800, 600));
        QCOMPARE(f.splitter().sizes().value(0), 200);
        f.frame->resize(900, 650);
        f.splitter().setSizes({250, 650});
        f.frame->close();
    }
    // Fresh settings on the folder show that the values reached the file and not just the closed
    // window's memory.
    const WindowPlacement saved = PlacementSettings(settingsIn(base.path()).store()).read();
    // Only the extent is compared, because the window system may shift the position.
    QCOMPARE(saved.right - saved.left, 900);
    QCOMPARE(saved.bottom - saved.top, 650);
    QCOMPARE(saved.paneWidth, 250);
}

KORAMUND_UI_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
#include "support/ScriptedPrompt.h"
