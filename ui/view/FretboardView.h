#pragma once

#include "fretboard/BoardCursor.h"
#include "fretboard/PlayRequest.h"
#include "fretboard/ViewZoom.h"
#include "render/ScreenFrame.h"

#include <QAbstractScrollArea>

#include <memory>
#include <optional>

class FretboardDoc;
class FretboardRenderer;
class NotePlayer;
class NoteTip;
class Prompt;
class QSettings;
class ViewHost;
class QMenu;

// The fretboard view: the board of the current instrument, centred and
// scrollable, with the information band above it. It paints through the
// renderer into an off-screen frame at the screen's pixel density (kept,
// with the captured picture, until something changes) and handles the
// mouse: hover tips, click to play, Ctrl-click and rubber-band selection,
// search-mode toggling, free play and Auto Chord Voicing, and the context
// menu. Sounds go through the note player, after the device question.
// The board is shown at a zoom (Ctrl + wheel, the Zoom commands), or as large
// as the view allows under Fit to Window; the choice is kept in the
// program's settings. With the focus, a cursor marks one cell for the
// keyboard: the arrows, Home and End move it, Space clicks the cell (Ctrl
// too), Enter plays its note; it is drawn on the screen only.
class FretboardView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The zoom is read from and kept in `settings`.
    FretboardView(FretboardDoc& doc, NotePlayer& player, Prompt& prompt, ViewHost& host, QSettings& settings,
                  QWidget* parent = nullptr);
    ~FretboardView() override;

    // The first update: clears the marks.
    void initialUpdate();
    // The board must be painted again.
    void redraw();
    // A play request of the Play commands and the context menu, after the
    // device question.
    void play(PlayRequest request);
    // The search dialog of the current search mode; nothing in the other modes.
    void performSearch();
    // The context menu of the current mode, or none (free play in Scales and
    // Chords mode). Its entries carry out what they say when triggered.
    std::unique_ptr<QMenu> contextMenuFor();

    const NoteRegionList& regions() const { return frame_.regions; }
    const NoteRegion* hovered() const { return hovered_; }
    // The last painted board with its band, kept for saving and copying.
    const CapturedImage& capturedImage() const { return frame_.captured; }
    const ScreenFrame& frame() const { return frame_; }
    FretboardRenderer& renderer() { return *renderer_; }
    NoteTip& tip() { return *tip_; }
    // Viewport points to scrollable-area points and back.
    QPoint scrollPosition() const;
    // The number of board paints so far.
    int paintCount() const { return paintCount_; }

    // The zoom chosen: a factor, or Fit to Window.
    const ViewZoom& zoom() const { return zoom_; }
    // The zoom the board is shown at: under Fit to Window the largest at
    // which the board and band fit the view without scroll bars.
    double zoomFactor() const;
    // Leaves Fit to Window. The board point at the view's centre stays put.
    void setZoom(double factor);
    // The next zoom step up or down from the one shown.
    void zoomIn();
    void zoomOut();
    // Turned off, the fitted zoom stays.
    void setFitToWindow(bool on);

    // The keyboard's cell, on the board as it is now.
    BoardCursor cursor() const;
    // The cursor's cell in viewport coordinates; empty while no board is shown.
    QRect cursorRect() const;
    // What a screen reader says of the cursor's cell and of the board.
    QString cursorDescription() const;
    QString boardDescription() const;

signals:
    // The first board has been painted to the screen.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void renderFrame();
    void updateScrollBars();
    const NoteRegion* findNoteRegion(const QPoint& viewportPoint) const;
    void click(const QPoint& viewportPoint, bool ctrl);
    // What a click on a marker does, and what Space does on the cursor's.
    void clickRegion(const NoteRegion& region, bool ctrl);
    void moveCursor(const BoardCursor& next);
    void clickCursorCell(bool ctrl);
    void playCursorCell();
    void ensureCursorVisible();
    // Tells a screen reader which cell the cursor is on.
    void announceCursor();
    void finishRubberBand(const QPoint& releasePoint, bool ctrl);
    bool confirmDevice();
    void playPosition(int string, int column);
    void changed();
    // Takes the zoom, keeping the board point under the viewport point in
    // place at the next paint.
    void applyZoom(const ViewZoom& zoom, const QPoint& anchor);
    QPoint viewportCentre() const;

    FretboardDoc& doc_;
    NotePlayer& player_;
    Prompt& prompt_;
    ViewHost& host_;
    QSettings& settings_;
    std::unique_ptr<FretboardRenderer> renderer_;
    NoteTip* tip_ = nullptr;

    ScreenFrame frame_;        // the last paint, until something changes
    QSize frameClient_;        // the viewport size it was painted for
    double frameRatio_ = 1.0;  // and its device pixel ratio
    double frameZoom_ = 1.0;   // and its zoom
    ViewZoom zoom_;
    // Where the next paint puts the board point that lay under a viewport
    // point before the zoom changed (in zoom-1 picture pixels).
    struct ZoomAnchor {
        QPoint viewportPoint;
        QPointF picturePoint;
    };
    std::optional<ZoomAnchor> anchor_;
    int wheelAngle_ = 0;       // Ctrl + wheel turns not yet a whole step
    const NoteRegion* hovered_ = nullptr;
    bool boardShown_ = false;  // false: the document has nothing to show
    bool dirty_ = true;
    bool shown_ = false;
    bool firstPaintDone_ = false;
    int paintCount_ = 0;

    BoardCursor cursor_;

    bool tracking_ = false;    // a rubber band is being dragged
    QPoint pressPoint_;        // viewport coordinates
    QRect band_;               // the band's rectangle in viewport coordinates
    bool pressCtrl_ = false;
};
