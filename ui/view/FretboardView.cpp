/*
 * Shows the board and turns mouse, wheel and keyboard input into selection, sound and cursor
 * moves. Painting is lazy: a change only marks the frame stale, and the next paintEvent has
 * renderFrame build a new one, with the picture, the marker regions, the layout and the scroll
 * extent together. Input is matched against that last frame, so a region pointer holds only until
 * the next render. Mouse clicks and Space on a marker meet in clickRegion. Sounds pass
 * confirmDevice before they reach the player.
 */
#include "ui/view/FretboardView.h"

#include "commands/CommandRules.h"
#include "fretboard/BoardClick.h"
#include "fretboard/CellDescription.h"
#include "fretboard/ChordVoicing.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayRequest.h"
#include "fretboard/RubberBandSelection.h"
#include "render/FretboardRenderer.h"
#include "sound/player/NotePlayer.h"
#include "ui/search/SearchDlg.h"
#include "ui/view/FretboardAccessible.h"
#include "ui/view/NoteTip.h"
#include "ui/view/ViewHost.h"
#include "ui/view/ZoomSettings.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QToolTip>

FretboardView::FretboardView(FretboardDoc& doc, NotePlayer& player, Prompt& prompt, ViewHost& host,
                             QSettings& settings, QWidget* parent)
    : QAbstractScrollArea(parent),
      doc_(doc),
      player_(player),
      prompt_(prompt),
      host_(host),
      settings_(settings),
      renderer_(std::make_unique<FretboardRenderer>(doc, prompt, QToolTip::font())),
      zoom_(ZoomSettings::read(settings))
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves would arrive only while a button is down, and hover tips and free
    // play need the others.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before a paint, so paintEvent has to cover every pixel
    // itself; its opening fillRect does that.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setFont(renderer_->fonts().small());
    horizontalScrollBar()->setSingleStep(ScreenPlacement::ScrollStep);
    verticalScrollBar()->setSingleStep(ScreenPlacement::ScrollStep);
    renderer_->setBusyHandler([this](bool on) { host_.busy(on); });
    renderer_->setWindowPaint(true);
    // While the rest of the window is built.
    renderer_->decodeImagesAhead();
    setFocusPolicy(Qt::StrongFocus);
    FretboardAccessible::install();
}

// Defined here, where FretboardRenderer is a complete type, because the unique_ptr must be able to
// delete it.
FretboardView::~FretboardView() = default;

void FretboardView::initialUpdate()
{
    doc_.clearGrid();
}

// Show events come each time the view reappears; shown_ limits this work to the first. Until then
// tip_ is null, which is why the handlers test it, while tip() does not and must wait for the
// first show. The view is the tip's parent and deletes it. The document is told last, once the tip
// exists.
void FretboardView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    tip_ = new NoteTip(doc_.app().colours, renderer_->fonts().small(), this);
    tip_->setZoom(frameZoom_);
    doc_.setViewReady();
}

void FretboardView::redraw()
{
    // Only marks and schedules: several calls before the next paint cost one render.
    dirty_ = true;
    viewport()->update();
}

QPoint FretboardView::scrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The fit is measured without regard to scroll bars, so a bar that comes or goes cannot change the
// zoom and set off another change. Without an instrument there is nothing to fit, and the stored
// factor stands in.
double FretboardView::zoomFactor() const
{
    const InstrumentDef* instrument = doc_.currentInstrument();
    if (!zoom_.fitToWindow || !instrument)
        return zoom_.factor;
    // The whole area, as it is once the fitted board needs no scroll bars.
    const QSize area = maximumViewportSize();
    return ScreenPlacement::fitZoom(area.width(), area.height(), instrument->stringCount, doc_.neck().frets);
}

void FretboardView::setZoom(double factor)
{
    applyZoom({clampedZoom(factor), false}, viewportCentre());
}

void FretboardView::zoomIn()
{
    setZoom(zoomInStep(zoomFactor()));
}

void FretboardView::zoomOut()
{
    setZoom(zoomOutStep(zoomFactor()));
}

// zoomFactor() is read while zoom_ still holds the old choice. Turning the fit off therefore
// stores the fitted zoom as the fixed factor, and turning it on stores the factor shown until
// then.
void FretboardView::setFitToWindow(bool on)
{
    applyZoom({zoomFactor(), on}, viewportCentre());
}

QPoint FretboardView::viewportCentre() const
{
    return viewport()->rect().center();
}

void FretboardView::applyZoom(const ViewZoom& zoom, const QPoint& anchor)
{
    zoom_ = zoom;
    ZoomSettings::write(settings_, zoom_);
    // The markers move away from under a shown tip.
    if (tip_)
        tip_->hideTip();
    if (boardShown_) {
        // Undoes scroll, origin and zoom of the last painted frame. With the anchor at x 300,
        // scroll 100, origin 50 and zoom 2 this gives (300 + 100 - 50) / 2 = 175. A second zoom
        // before the paint still measures against the same frame, so its anchor can simply replace
        // the first.
        const QPointF onPicture = QPointF(anchor + scrollPosition() - frame_.pictureOrigin()) / frameZoom_;
        anchor_ = ZoomAnchor{anchor, onPicture};
    }
    redraw();
    changed();
}

void FretboardView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // A notch of a wheel is one step; a touchpad's small turns add up to one.
    constexpr int Notch = 120;
    // The remainder is kept between events: three turns of 50 make 150, which is one step with 30
    // left over. Turning back the other way first uses up what is left.
    wheelAngle_ += event->angleDelta().y();
    double factor = zoomFactor();
    const double before = factor;
    for (; wheelAngle_ >= Notch; wheelAngle_ -= Notch)
        factor = zoomInStep(factor);
    for (; wheelAngle_ <= -Notch; wheelAngle_ += Notch)
        factor = zoomOutStep(factor);
    // A turn short of a whole step must not come here, as it would switch Fit to Window off and
    // write the settings for nothing.
    if (factor != before)
        applyZoom({factor, false}, event->position().toPoint());
}

// Replaces the frame, then brings what depends on it into line: the hovered marker, the scroll
// ranges, the anchor, the tip's zoom and the command states. The size and pixel ratio are noted
// even when there is no board, or paintEvent would render again at every paint.
void FretboardView::renderFrame()
{
    const double zoom = zoomFactor();
    ScreenFrame frame =
        renderer_->paintScreen(viewport()->width(), viewport()->height(), viewport()->devicePixelRatioF(), zoom);
    frameClient_ = viewport()->size();
    frameRatio_ = viewport()->devicePixelRatioF();
    dirty_ = false;
    boardShown_ = frame.painted;
    if (!frame.painted) {
        // Nothing to show: the picture of the last board stays for saving
        // and copying, but its markers are gone and cannot be hovered or
        // clicked.
        frame_.background = frame.background;
        frame_.regions.clear();
        hovered_ = nullptr;
        return;
    }
    frame_ = std::move(frame);
    // The old regions went with the old frame, so a kept pointer would dangle.
    hovered_ = nullptr;
    ++paintCount_;
    // Must come before the anchor is applied: setValue clamps to the range, and the old zoom's
    // range could cut the new position short.
    updateScrollBars();
    if (anchor_) {
        // The reverse of the sum in applyZoom. Picture point 175 at zoom 3 with origin 10 lies at
        // 535; to put it back under viewport x 300 the bar goes to 235.
        const QPointF onPicture = anchor_->picturePoint * zoom + QPointF(frame_.pictureOrigin());
        const QPoint scroll = onPicture.toPoint() - anchor_->viewportPoint;
        horizontalScrollBar()->setValue(scroll.x());
        verticalScrollBar()->setValue(scroll.y());
        anchor_.reset();
    }
    // frameZoom_ changes only together with a painted frame, since applyZoom divides by it to find
    // points on that picture.
    if (zoom != frameZoom_) {
        frameZoom_ = zoom;
        if (tip_)
            tip_->setZoom(zoom);
        // Fit to Window follows the size: the Zoom commands' states with it.
        changed();
    }
}

void FretboardView::updateScrollBars()
{
    const ScreenPlacement& placement = frame_.placement;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setPageStep(viewport()->width());
    v->setPageStep(viewport()->height());
    // The last position shows the far edge of the content: a width of 1000 in a viewport of 800
    // gives 0 to 200. Content that fits gives an empty range.
    h->setRange(0, std::max(0, placement.scrollWidth - viewport()->width()));
    v->setRange(0, std::max(0, placement.scrollHeight - viewport()->height()));
}

void FretboardView::paintEvent(QPaintEvent*)
{
    // A window moved to a screen of another pixel density is painted anew.
    if (dirty_ || frameClient_ != viewport()->size() || frameRatio_ != viewport()->devicePixelRatioF())
        renderFrame();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), frame_.background);
    // The picture is drawn shifted by the scroll position, so scrolling needs a paint but no new
    // render.
    if (boardShown_)
        painter.drawImage(frame_.pictureOrigin() - scrollPosition(), frame_.picture);
    if (boardShown_ && hasFocus()) {
        // Light and dark together, so that it shows on any colour.
        const QRect cell = cursorRect().adjusted(1, 1, -1, -1);
        painter.setBrush(Qt::NoBrush);
        // The rectangle was drawn in by one pixel, so even this wide pen stays within the margin
        // of 2 that moveCursor and the focus handlers add when they repaint a cell.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(cell);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawRect(cell);
    }
    if (tracking_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The band may run up or left from the press, hence normalized(). drawRect draws its right
        // and bottom lines one pixel beyond the rectangle's size, hence the -1.
        painter.drawRect(band_.normalized().adjusted(0, 0, -1, -1));
    }
    // Paints without a board do not count, so the signal waits for the first real one and is sent
    // once.
    if (boardShown_ && !firstPaintDone_) {
        firstPaintDone_ = true;
        // After this paint has reached the window.
        QTimer::singleShot(0, this, &FretboardView::firstPainted);
    }
}

void FretboardView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    dirty_ = true;
}

void FretboardView::scrollContentsBy(int, int)
{
    // The markers move away from under the mouse and its tip; the next move
    // finds the one now under it.
    hovered_ = nullptr;
    if (tip_)
        tip_->hideTip();
    viewport()->update();
}

// Takes a viewport point and adds the scroll position for the search. The result points into
// frame_.regions and is null where there is no marker.
const NoteRegion* FretboardView::findNoteRegion(const QPoint& point) const
{
    const QPoint scroll = scrollPosition();
    return frame_.regions.find({point.x(), point.y()}, {scroll.x(), scroll.y()});
}

void FretboardView::changed()
{
    host_.commandStatesChanged();
}

bool FretboardView::confirmDevice()
{
    // Without a way to choose a device the question would promise what
    // the program cannot do; the request goes ahead silently instead.
    if (!host_.canOpenPreferences())
        return true;
    return player_.confirmDevice(prompt_, [this] { host_.openPreferences(); });
}

// A position without a note is passed over silently. Callers ask confirmDevice first.
void FretboardView::playPosition(int string, int column)
{
    if (std::optional<int> note = positionNote(doc_, string, column))
        player_.playPosition(string, *note, playSettings(doc_));
}

void FretboardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // While a band is dragged, moves only stretch it: no tip, no free play, no voicing.
    if (tracking_) {
        band_.setBottomRight(point);
        viewport()->update();
        return;
    }
    const NoteRegion* region = findNoteRegion(point);
    if (!region) {
        hovered_ = nullptr;
        if (tip_)
            tip_->hideTip();
        return;
    }
    if (doc_.freePlay()) {
        if (tip_)
            tip_->hideTip();
        // A marker sounds once as the mouse enters it, not again for each move within it.
        if (region == hovered_)
            return;
        hovered_ = region;
        // The device question lets the board repaint, which frees the regions.
        const int string = region->string, column = region->column;
        if (hoverSounds(doc_) && confirmDevice())
            playPosition(string, column);
        return;
    }
    // A new voicing only asks for a paint: the regions stay until it happens.
    if (doc_.mode() == ModeChords)
        autoVoiceChord(doc_, *region, frame_.regions);
    if (region == hovered_)
        return;
    hovered_ = region;
    if (tip_)
        tip_->showTip(QString::fromStdString(region->tipText), event->globalPosition().toPoint());
}

void FretboardView::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    // Coming back to the same marker then counts as a new hover, with its tip or sound.
    hovered_ = nullptr;
    if (tip_)
        tip_->hideTip();
}

void FretboardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (tip_)
        tip_->hideTip();
    // Without a band nothing more happens at the press; the release does the click, at the point
    // where the button came up.
    if (!canStartRubberBand(doc_))
        return;
    tracking_ = true;
    pressPoint_ = event->position().toPoint();
    band_ = QRect(pressPoint_, pressPoint_);
    // A band goes by Ctrl as it was at the press, a plain click by Ctrl at the release.
    pressCtrl_ = event->modifiers().testFlag(Qt::ControlModifier);
}

void FretboardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (tracking_) {
        // Cleared before the band is carried out: that can end in the device question, and paints
        // or moves meanwhile would still draw and drag the band.
        tracking_ = false;
        viewport()->update();
        finishRubberBand(event->position().toPoint(), pressCtrl_);
        return;
    }
    click(event->position().toPoint(), event->modifiers().testFlag(Qt::ControlModifier));
}

void FretboardView::finishRubberBand(const QPoint& releasePoint, bool ctrl)
{
    const QPoint scroll = scrollPosition();
    // Corners are put in order, then moved from viewport to scrollable-area coordinates. A press
    // at (200, 150) and a release at (120, 90) with scroll (40, 0) give 160 to 240 across and 90
    // to 150 down.
    const BoardRect rect = normalised(BoardRect{pressPoint_.x(), pressPoint_.y(), releasePoint.x(),
                                                releasePoint.y()})
                               .moved(scroll.x(), scroll.y());
    // A drag too small for a band counts as a click where the button went down, so a slight slip
    // of the hand still hits the marker aimed at.
    if (!isRubberBand(rect)) {
        click(pressPoint_, ctrl);
        return;
    }
    applyRubberBand(doc_, frame_.regions, rect, ctrl);
}

void FretboardView::click(const QPoint& point, bool ctrl)
{
    const NoteRegion* region = findNoteRegion(point);
    if (!region)
        return;
    // The keyboard goes on from the cell the mouse chose.
    moveCursor({region->string, doc_.neck().fretOfColumn(region->column)});
    // The region is still valid here, as moveCursor scrolls and schedules paints but renders
    // nothing itself.
    clickRegion(*region, ctrl);
}

void FretboardView::clickRegion(const NoteRegion& region, bool ctrl)
{
    // The device question lets the board repaint, which frees the regions.
    const int string = region.string, column = region.column;
    // The order matters: the click takes effect in any case, and the device question comes up only
    // when it asks for a sound.
    if (clickMarker(doc_, region, ctrl) && confirmDevice())
        playPosition(string, column);
}

BoardCursor FretboardView::cursor() const
{
    // The board may have lost strings or frets since the cursor last moved.
    const InstrumentDef* instrument = doc_.currentInstrument();
    // cursor_ itself is left alone, so if the frets come back before the next move, so does the
    // old place. Without an instrument the board counts as one string.
    return cursor_.clamped(instrument ? instrument->stringCount : 1, doc_.neck());
}

QRect FretboardView::cursorRect() const
{
    const InstrumentDef* instrument = doc_.currentInstrument();
    const BoardCursor cell = cursor();
    const int column = cell.column(doc_.neck());
    // The column indexes layout.noteX below, so one past the end has to stop here.
    if (!boardShown_ || column >= Neck::MaxColumns)
        return {};
    const BoardLayout& layout = frame_.layout;
    // Half the side of the square. It follows the first marker's radius (10 gives 13), else half
    // the string spacing (strings at 40 and 64 give 12), else this value.
    int half = 12;
    if (!frame_.regions.empty())
        half = frame_.regions.regions().front().radius + 3;
    else if (instrument && instrument->stringCount > 1)
        half = (layout.stringY[1] - layout.stringY[0]) / 2;
    const QPoint centre =
        QPoint(layout.noteX[column] + layout.boardOrigin.x, layout.stringY[cell.string] + layout.boardOrigin.y) -
        scrollPosition();
    return {centre - QPoint(half, half), QSize(2 * half, 2 * half)};
}

QString FretboardView::cursorDescription() const
{
    if (!doc_.currentInstrument())
        return {};
    const BoardCursor cell = cursor();
    return QString::fromStdString(describeCell(doc_, cell.string, cell.column(doc_.neck())));
}

QString FretboardView::boardDescription() const
{
    return QString::fromStdString(describeBoard(doc_));
}

bool FretboardView::event(QEvent* event)
{
    // Home and End move the cursor while the board has the focus, before
    // any shortcut on those keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which reaches
            // keyPressEvent. With Ctrl or another modifier the shortcuts keep it.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void FretboardView::keyPressEvent(QKeyEvent* event)
{
    const InstrumentDef* instrument = doc_.currentInstrument();
    if (!boardShown_ || !instrument) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    using Move = BoardCursor::Move;
    std::optional<Move> move;
    switch (event->key()) {
    case Qt::Key_Up: move = Move::Up; break;
    case Qt::Key_Down: move = Move::Down; break;
    case Qt::Key_Left: move = Move::Left; break;
    case Qt::Key_Right: move = Move::Right; break;
    case Qt::Key_Home: move = Move::Home; break;
    case Qt::Key_End: move = Move::End; break;
    case Qt::Key_Space: clickCursorCell(event->modifiers().testFlag(Qt::ControlModifier)); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: playCursorCell(); return;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // Starts from the clamped cursor, not cursor_, so that a move after the board has shrunk
    // begins at the cell that is shown.
    moveCursor(cursor().moved(*move, instrument->stringCount, doc_.neck(), doc_.display().leftHanded != 0));
}

void FretboardView::moveCursor(const BoardCursor& next)
{
    if (next == cursor_)
        return;
    // Only the two cells are painted again.
    viewport()->update(cursorRect().adjusted(-2, -2, 2, 2));
    // The old cell had to be marked for repaint before this, since cursorRect follows cursor_. The
    // new one is marked after the scrolling, which shifts its rectangle.
    cursor_ = next;
    ensureCursorVisible();
    viewport()->update(cursorRect().adjusted(-2, -2, 2, 2));
    announceCursor();
}

void FretboardView::ensureCursorVisible()
{
    const QRect cell = cursorRect();
    if (cell.isEmpty())
        return;
    // Scrolls just far enough. right() is the last pixel inside the cell: at 810 in a viewport of
    // 800 the bar moves by 11, which puts it at 799.
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (cell.left() < 0)
        h->setValue(h->value() + cell.left());
    else if (cell.right() >= viewport()->width())
        h->setValue(h->value() + cell.right() - viewport()->width() + 1);
    if (cell.top() < 0)
        v->setValue(v->value() + cell.top());
    else if (cell.bottom() >= viewport()->height())
        v->setValue(v->value() + cell.bottom() - viewport()->height() + 1);
}

// Space needs a marker in the cell; a cell without one is left alone.
void FretboardView::clickCursorCell(bool ctrl)
{
    const BoardCursor cell = cursor();
    const int column = cell.column(doc_.neck());
    for (const NoteRegion& region : frame_.regions.regions()) {
        if (region.string == cell.string && region.column == column) {
            clickRegion(region, ctrl);
            // Has to leave the loop at once, because the click may have led to a repaint that
            // freed the list being walked.
            return;
        }
    }
}

void FretboardView::playCursorCell()
{
    const BoardCursor cell = cursor();
    const int column = cell.column(doc_.neck());
    // Enter plays the cell whether or not it has a marker. The column is tested first, so a silent
    // one raises no device question.
    if (doc_.neck().carriesNotes(column) && confirmDevice())
        playPosition(cell.string, column);
}

void FretboardView::announceCursor()
{
    if (!hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The focus is reported for the view's first child instead of the view as a whole.
    event.setChild(0);
    QAccessible::updateAccessibility(&event);
}

void FretboardView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The cursor's frame is drawn only with the focus, so gaining or losing it repaints the cell.
    viewport()->update(cursorRect().adjusted(-2, -2, 2, 2));
    announceCursor();
}

void FretboardView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(cursorRect().adjusted(-2, -2, 2, 2));
}

// The caller owns the menu and gets null when there is none to show. Enabled states and the check
// mark are taken now, so a menu is good for one showing.
std::unique_ptr<QMenu> FretboardView::contextMenuFor()
{
    const int mode = doc_.mode();
    const bool scalesOrChords = mode == ModeScales || mode == ModeChords;
    if (scalesOrChords && doc_.freePlay())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    auto add = [&](const char* text, bool enabled, auto carryOut) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, carryOut);
        return action;
    };
    // The document tells the frame of each change, which repaints the view.
    auto deselectAll = [this] { doc_.deselectAll(); };
    if (scalesOrChords) {
        const bool selected = doc_.selectionFlag();
        add("Play &Descending", selected, [this] { play(PlayRequest::Descending); });
        add("Play &Ascending", selected, [this] { play(PlayRequest::Ascending); });
        if (mode == ModeChords) {
            add("&Pluck", selected, [this] { play(PlayRequest::PluckChord); });
            add("&Tuning", true, [this] { play(PlayRequest::Tuning); });
        }
        menu->addSeparator();
        add("&Deselect All", true, deselectAll);
    } else {
        // The menu's and the toolbar's rule, so that all three agree.
        add("&Perform Search", performSearchState(CommandContext{doc_}).enabled, [this] { performSearch(); });
        menu->addSeparator();
        add("&Deselect All", true, deselectAll);
        add("&Invert Selection", true, [this] { doc_.invertSelection(); });
        // Reads the flag again when triggered and flips the document's own value, not the check
        // mark.
        QAction* hide = add("&Hide Unselected", true,
                            [this] { doc_.setHideUnselected(!doc_.hideUnselected()); });
        hide->setCheckable(true);
        // setChecked does not emit triggered, so setting the mark here does not flip the flag.
        hide->setChecked(doc_.hideUnselected());
    }
    return menu;
}

void FretboardView::contextMenuEvent(QContextMenuEvent* event)
{
    if (tip_)
        tip_->hideTip();
    std::unique_ptr<QMenu> menu = contextMenuFor();
    // exec returns once the menu is closed, and only then is it deleted. The shift puts the mouse
    // 5 pixels inside the menu's corner.
    if (menu)
        menu->exec(event->globalPos() - QPoint(5, 5));
}

void FretboardView::play(PlayRequest request)
{
    // Asked before the notes are gathered, so they are those of the document after the question. A
    // request that yields no notes plays nothing.
    if (!confirmDevice())
        return;
    if (std::optional<RequestNotes> notes = requestNotes(doc_, request))
        player_.play(*notes, playSettings(doc_));
}

void FretboardView::performSearch()
{
    if (!isSearchMode(doc_.mode()))
        return;
    SearchDlg dialog(doc_, this);
    dialog.exec();
    // The search may have altered what the commands depend on, however the dialog was closed.
    changed();
}
