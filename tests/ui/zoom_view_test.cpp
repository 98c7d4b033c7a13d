// The view's zoom: the Zoom commands, their keys and Ctrl + wheel, Fit to
// Window in a large window and on resizing, hit testing, tips, rubber band and
// the captured picture at zoom 2, and the zoom kept across a restart.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "ui/view/NoteTip.h"

#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

namespace {

// The widget that wheel and mouse events go to; its coordinates are those of the visible part, so
// a point in the picture must have the scroll position taken off first.
QWidget* surface(UiFixture& f)
{
    return f.view().viewport();
}

void resizeTo(UiFixture& f, int width, int height)
{
    // The resize is followed by an event pass and a paint, so that a test reads the placement for
    // the new size, not the old one.
    f.frame->resize(width, height);
    QCoreApplication::processEvents();
    f.paint();
    // Scroll bars that come or go resize the viewport once more.
    QCoreApplication::processEvents();
    f.paint();
}

// Sends one wheel event straight to the viewport and paints, so that the next check sees its
// result. The angle is in eighths of a degree: 120 is one notch of an ordinary mouse, and a
// positive angle turns away from the user.
void wheel(UiFixture& f, QPoint at, int angle, Qt::KeyboardModifiers keys)
{
    // The pixel delta is left empty, so the angle alone tells how far the wheel turned.
    QWheelEvent event(at, surface(f)->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(surface(f), &event);
    f.paint();
}

// Scrolls the view so that the marker lies inside the viewport, and answers
// its viewport point.
QPoint showMarker(UiFixture& f, const NoteRegion& r)
{
    QScrollBar* h = f.view().horizontalScrollBar();
    QScrollBar* v = f.view().verticalScrollBar();
    // The scroll bar clamps the value to its range, so a marker near an edge does not reach the
    // middle. With a viewport 1000 wide and a centre at 300, 300 - 500 = -200 is cut to the bar's
    // minimum.
    h->setValue(r.centre.x - surface(f)->width() / 2);
    v->setValue(r.centre.y - surface(f)->height() / 2);
    // Uses the position actually reached, not the one asked for, which keeps the point right after
    // clamping.
    return QPoint(r.centre.x, r.centre.y) - f.view().scrollPosition();
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each builds its own fixture, so no zoom
// carries over, except where a test hands the same base folder to several fixtures.
class ZoomViewTest : public QObject {
    Q_OBJECT
private slots:

    void keysStepThroughTheZoomsAndCtrlZeroGoesBack();
    void ctrlWheelZoomsAndThePlainWheelScrolls();
    void fitToWindowFillsTheViewAndFollowsItsSize();
    void atZoomTwoEveryMarkerIsFoundWhereItIsPainted();
    void rubberBandAndCaptureFollowTheZoomedPicture();
    void scrollingTakesTheTipAwayFromAMarkerThatMoved();
    void theZoomSurvivesARestart();
    void twoBaseFoldersKeepTwoZooms();
};

void ZoomViewTest::keysStepThroughTheZoomsAndCtrlZeroGoesBack()
{
    UiFixture f;
    QCOMPARE(f.view().zoomFactor(), 1.0);
    QVERIFY(!f.enabled(CmdActualSize));
    QTest::keyClick(f.frame, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.1);
    QTest::keyClick(f.frame, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.25);
    QVERIFY(f.enabled(CmdActualSize));
    QTest::keyClick(f.frame, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.1);
    QTest::keyClick(f.frame, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.0);

    // The limits disable the step beyond them.
    for (int i = 0; i < 20; ++i)
        f.run(CmdZoomIn);
    // Twenty steps are more than the range holds, so the surplus ones must leave the zoom at the
    // limit.
    QCOMPARE(f.view().zoomFactor(), 4.0);
    QVERIFY(!f.enabled(CmdZoomIn));
    for (int i = 0; i < 20; ++i)
        f.run(CmdZoomOut);
    QCOMPARE(f.view().zoomFactor(), 0.5);
    QVERIFY(!f.enabled(CmdZoomOut));
    QVERIFY(f.enabled(CmdZoomIn));
}

void ZoomViewTest::ctrlWheelZoomsAndThePlainWheelScrolls()
{
    UiFixture f;
    // Lower than the zoomed board, so that it scrolls both ways.
    resizeTo(f, 1000, 500);
    const QPoint middle = surface(f)->rect().center();
    wheel(f, middle, 120, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.1);
    // A touchpad's small turns add up to one step.
    wheel(f, middle, 60, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.1);
    // 60 + 60 = 120 completes the step that the first half turn left open.
    wheel(f, middle, 60, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 1.25);
    // A single event of 360 must count as three steps, not one: from 1.25 through two zooms
    // between to 2.0.
    wheel(f, middle, 3 * 120, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 2.0);

    // The marker under the mouse stays under it: string 2 (G), fret 7 (D).
    const QPoint d = showMarker(f, *f.region(2, 6));
    // From 2.0 to 2.5 the marker's place in the picture moves out by a quarter, so the view has to
    // scroll along for d to stay on it.
    wheel(f, d, 120, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 2.5);
    const QPoint scroll = f.view().scrollPosition();
    const NoteRegion* under = f.view().regions().find({d.x(), d.y()}, {scroll.x(), scroll.y()});
    QVERIFY(under);
    QCOMPARE(under->string, 2);
    QCOMPARE(under->column, 6);

    wheel(f, d, -120, Qt::NoModifier);
    QCOMPARE(f.view().zoomFactor(), 2.5);
    // The window's low height matters here: without room to scroll, the position could not change.
    QVERIFY(f.view().scrollPosition() != scroll);
    wheel(f, d, -120, Qt::ControlModifier);
    QCOMPARE(f.view().zoomFactor(), 2.0);
}

void ZoomViewTest::fitToWindowFillsTheViewAndFollowsItsSize()
{
    UiFixture f;
    resizeTo(f, 1600, 1000);
    QVERIFY(!f.checked(CmdFitToWindow));
    f.run(CmdFitToWindow);
    f.paint();
    QVERIFY(f.checked(CmdFitToWindow));
    // A failing QVERIFY leaves only this lambda; the failure is recorded, but the calling test
    // goes on.
    const auto fills = [&f] {
        const ScreenPlacement& p = f.view().frame().placement;
        const QSize client = surface(f)->size();
        // The whole board and band, no scroll bar needed.
        QVERIFY2(p.scrollWidth <= client.width() && p.scrollHeight <= client.height(),
                 qPrintable(QString("%1 x %2 in %3 x %4").arg(p.scrollWidth).arg(p.scrollHeight)
                                .arg(client.width()).arg(client.height())));
        QVERIFY(!f.view().horizontalScrollBar()->isVisible());
        // One direction is enough, as the board's shape may leave the other part empty. For a
        // client of 1000 by 400, the board must be 800 wide, or board and band together 320 high.
        QVERIFY(p.width >= 0.8 * client.width() || p.height + p.bandHeight >= 0.8 * client.height());
    };
    fills();
    QVERIFY(f.view().zoomFactor() > 1.0);
    QVERIFY(f.enabled(CmdActualSize));

    const double large = f.view().zoomFactor();
    resizeTo(f, 900, 300);
    fills();
    QVERIFY(f.view().zoomFactor() < large);

    // Off again, the fitted zoom stays; a step leaves Fit to Window too.
    const double fitted = f.view().zoomFactor();
    f.run(CmdFitToWindow);
    QVERIFY(!f.checked(CmdFitToWindow));
    QCOMPARE(f.view().zoomFactor(), fitted);
    // Fit to Window is switched on again first, so that the step has something to leave.
    f.run(CmdFitToWindow);
    f.run(CmdZoomIn);
    QVERIFY(!f.checked(CmdFitToWindow));
    QVERIFY(f.view().zoomFactor() > fitted);
}

void ZoomViewTest::atZoomTwoEveryMarkerIsFoundWhereItIsPainted()
{
    for (int mode : {int(ModeScales), int(ModeScaleSearch)}) {
        UiFixture f;
        f.doc.setMode(mode);
        f.paint();
        const QSize actual = f.view().frame().picture.size();
        // A copy, because the zoom below changes the view's own regions.
        const std::vector<NoteRegion> atOne = f.view().regions().regions();
        f.view().setZoom(2.0);
        f.paint();
        QCOMPARE(f.view().frame().picture.size(), actual * 2);
        QCOMPARE(f.view().regions().size(), atOne.size());
        const std::vector<NoteRegion> markers = f.view().regions().regions();
        for (const NoteRegion& marker : markers) {
            const QPoint at = showMarker(f, marker);
            QVERIFY(surface(f)->rect().contains(at));
            QTest::mouseMove(surface(f), at);
            const NoteRegion* hovered = f.view().hovered();
            const QString which = QString("mode %1, string %2, column %3").arg(mode).arg(marker.string)
                                      .arg(marker.column);
            QVERIFY2(hovered, qPrintable(which));
            QCOMPARE(hovered->string, marker.string);
            QCOMPARE(hovered->column, marker.column);
            QCOMPARE(f.view().tip().text(), QString::fromStdString(marker.tipText));
            // Markers scrolled to the middle share one viewport point; moving away in between
            // makes the next visit a real move of the mouse.
            QTest::mouseMove(surface(f), QPoint(1, 1));
        }
    }
}

void ZoomViewTest::rubberBandAndCaptureFollowTheZoomedPicture()
{
    UiFixture f;
    resizeTo(f, 1600, 1000);
    f.view().setZoom(2.0);
    f.paint();
    // String 1 (B): frets 2 (C#) and 3 (D) are in A major.
    const NoteRegion* c = f.region(1, 1);
    QVERIFY(c);
    showMarker(f, *c);
    // Taken after the scrolling, which shifts every marker within the viewport.
    const QPoint a = f.pointOf(1, 1), b = f.pointOf(1, 2);
    const int r = c->radius;
    // The drag starts half a radius above and left of the first centre and ends as far below and
    // right of the second, so the band holds both centres. With a radius of 20 that is 10 pixels
    // each way.
    QTest::mousePress(surface(f), Qt::LeftButton, Qt::NoModifier, a - QPoint(r / 2, r / 2));
    QTest::mouseMove(surface(f), b + QPoint(r / 2, r / 2));
    QTest::mouseRelease(surface(f), Qt::LeftButton, Qt::NoModifier, b + QPoint(r / 2, r / 2));
    f.paint();
    QCOMPARE(f.doc.selectionGrid()[1][1], 1);
    QCOMPARE(f.doc.selectionGrid()[1][2], 1);
    // The neighbours on the strings either side must stay out of the band.
    QCOMPARE(f.doc.selectionGrid()[0][1], 0);
    QCOMPARE(f.doc.selectionGrid()[2][2], 0);

    const ScreenFrame& frame = f.view().frame();
    QCOMPARE(f.view().capturedImage().width(), frame.placement.width);
    QCOMPARE(f.view().capturedImage().height(), frame.placement.height + frame.placement.bandHeight);
    QCOMPARE(frame.placement.bandHeight, 100);
}

void ZoomViewTest::scrollingTakesTheTipAwayFromAMarkerThatMoved()
{
    UiFixture f;
    resizeTo(f, 1000, 500);
    f.view().setZoom(2.0);
    f.paint();
    // Copied, so that the marker's radius and tip text stay at hand whatever happens to the view's
    // regions.
    const NoteRegion d = *f.region(2, 6);
    const QPoint at = showMarker(f, d);
    QTest::mouseMove(surface(f), at);
    QVERIFY(f.view().tip().isRequested());
    QCOMPARE(f.view().tip().text(), QString::fromStdString(d.tipText));

    // Further than a marker's width: the point is off the marker.
    QScrollBar* h = f.view().horizontalScrollBar();
    // Three radii are one and a half marker widths: with a radius of 20, 60 pixels against 40.
    h->setValue(h->value() + 3 * d.radius);
    // No mouse move has come since, so the scrolling itself must withdraw the tip.
    QVERIFY(!f.view().tip().isRequested());
    QCOMPARE(f.view().hovered(), nullptr);

    // The next move finds what is under the mouse now.
    QTest::mouseMove(surface(f), at);
    const QPoint scroll = f.view().scrollPosition();
    const NoteRegion* under = f.view().regions().find({at.x(), at.y()}, {scroll.x(), scroll.y()});
    // Compared as pointers, so the check holds both for another marker and for none.
    QCOMPARE(f.view().hovered(), under);
    QCOMPARE(f.view().tip().isRequested(), under != nullptr);
    if (under)
        QCOMPARE(f.view().tip().text(), QString::fromStdString(under->tipText));
}

void ZoomViewTest::theZoomSurvivesARestart()
{
    TempDir base;
    {
        // Each block ends the fixture before the next one starts on the same folder, which stands
        // for the restart.
        UiFixture f(base.path());
        f.run(CmdZoomIn);
        f.run(CmdZoomIn);
    }
    {
        UiFixture f(base.path());
        QCOMPARE(f.view().zoomFactor(), 1.25);
        QVERIFY(!f.checked(CmdFitToWindow));
        // The band is 100 high at zoom 2, so 50 x 1.25 = 62.5 gives 62 here.
        QCOMPARE(f.view().frame().placement.bandHeight, 62);
        f.run(CmdFitToWindow);
    }
    {
        UiFixture f(base.path());
        QVERIFY(f.checked(CmdFitToWindow));
        QVERIFY(f.view().zoom().fitToWindow);
    }
    // A hand-edited value is kept within the limits; a word reads as 1.
    settingsIn(base.path()).store().setValue("Display/Zoom", 40);
    // The last run left Fit to Window on; it is cleared so that the stored number decides the
    // zoom.
    settingsIn(base.path()).store().setValue("Display/FitToWindow", false);
    {
        UiFixture f(base.path());
        QCOMPARE(f.view().zoomFactor(), 4.0);
    }
    settingsIn(base.path()).store().setValue("Display/Zoom", "large");
    {
        UiFixture f(base.path());
        QCOMPARE(f.view().zoomFactor(), 1.0);
    }
}

// Each base folder keeps its own zoom, and none of it goes to the per-user
// settings.
void ZoomViewTest::twoBaseFoldersKeepTwoZooms()
{
    TempDir first;
    TempDir second;
    {
        UiFixture f(first.path());
        f.run(CmdZoomIn);
    }
    {
        UiFixture f(second.path());
        // The first folder's step must not show here.
        QCOMPARE(f.view().zoomFactor(), 1.0);
        f.run(CmdZoomOut);
    }
    // The expected values come from the step functions themselves, so they follow a change in the
    // list of zooms.
    QCOMPARE(UiFixture(first.path()).view().zoomFactor(), zoomInStep(1.0));
    QCOMPARE(UiFixture(second.path()).view().zoomFactor(), zoomOutStep(1.0));
    QVERIFY(!QFile::exists(QSettings("Quillmarsh", "Koramund").fileName()));
}

KORAMUND_UI_TEST_MAIN(ZoomViewTest)
#include "zoom_view_test.moc"
