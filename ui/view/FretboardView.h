#pragma once

#include "fretboard/PlayRequest.h"
#include "render/ScreenFrame.h"

#include <QAbstractScrollArea>

#include <memory>

class FretboardDoc;
class FretboardRenderer;
class NotePlayer;
class NoteTip;
class Prompt;
class ViewHost;
class QMenu;

// The fretboard view: the board of the current instrument, centred and
// scrollable, with the information band above it. It paints through the
// renderer into an off-screen frame at the screen's pixel density (kept,
// with the captured picture, until something changes) and handles the
// mouse: hover tips, click to play, Ctrl-click and rubber-band selection,
// search-mode toggling, free play and Auto Chord Voicing, and the context
// menu. Sounds go through the note player, after the device question.
class FretboardView : public QAbstractScrollArea {
    Q_OBJECT
public:
    FretboardView(FretboardDoc& doc, NotePlayer& player, Prompt& prompt, ViewHost& host,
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

private:
    void renderFrame();
    void updateScrollBars();
    const NoteRegion* findNoteRegion(const QPoint& viewportPoint) const;
    void click(const QPoint& viewportPoint, bool ctrl);
    void finishRubberBand(const QPoint& releasePoint, bool ctrl);
    bool confirmDevice();
    void playPosition(int string, int column);
    void changed();

    FretboardDoc& doc_;
    NotePlayer& player_;
    Prompt& prompt_;
    ViewHost& host_;
    std::unique_ptr<FretboardRenderer> renderer_;
    NoteTip* tip_ = nullptr;

    ScreenFrame frame_;        // the last paint, until something changes
    QSize frameClient_;        // the viewport size it was painted for
    double frameRatio_ = 1.0;  // and its device pixel ratio
    const NoteRegion* hovered_ = nullptr;
    bool boardShown_ = false;  // false: the document has nothing to show
    bool dirty_ = true;
    bool shown_ = false;
    bool firstPaintDone_ = false;
    int paintCount_ = 0;

    bool tracking_ = false;    // a rubber band is being dragged
    QPoint pressPoint_;        // viewport coordinates
    QRect band_;               // the band's rectangle in viewport coordinates
    bool pressCtrl_ = false;
};
