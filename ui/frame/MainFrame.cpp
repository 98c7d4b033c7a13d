/*
 * Ties the main window to the document. Menu items, toolbar buttons and direct callers end in
 * runCommand, which checks the command's state afresh, runs its row and updates the actions.
 * Changes come back from the document through documentChanged, which rebuilds lists, stores the
 * neck and naming and repaints the board. The constructor builds everything while the window is
 * hidden; initialUpdate then places and shows it. Toolbars can be rebuilt at run time, so whatever
 * hangs on them is made in buildToolbars.
 */
#include "ui/frame/MainFrame.h"

#include "ui/fingering/FingeringPanel.h"

#include "commands/CommandId.h"
#include "fretboard/FretboardDoc.h"
#include "help/HelpViewer.h"
#include "sound/player/NotePlayer.h"
#include "ui/export/ExportCommands.h"
#include "ui/frame/BuiltIcon.h"
#include "ui/frame/CapoSpinBox.h"
#include "ui/frame/CommandActions.h"
#include "ui/frame/CustomiseLink.h"
#include "ui/frame/MainMenu.h"
#include "ui/frame/StatusLineBar.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/NoteInput.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/pane/LeftPane.h"
#include "ui/view/FretboardView.h"
#include "ui/view/NamingSettings.h"
#include "ui/view/NeckSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QToolBar>

// Members are initialised in the order the header declares them: the toolbars take the actions,
// the export commands take the view, and commandParts_ comes after the parts it refers to. Moving
// a declaration can hand out a part before it exists.
MainFrame::MainFrame(FretboardDoc& doc, EditableData data, NotePlayer& player, MidiOutput& midi,
                     DeviceChoice& devices, MidiInPort& input, Prompt& prompt, QSettings& settings)
    : doc_(doc),
      player_(player),
      prompt_(prompt),
      settings_(settings),
      placement_(settings),
      actions_(std::make_unique<CommandActions>(this, allCommands(),
                                                [this](int id) { runCommand(id); })),
      toolbars_(std::make_unique<ToolbarSet>(*this, *actions_)),
      statusLine_(new StatusLineBar(this)),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      pane_(new LeftPane(doc)),
      view_(new FretboardView(doc, player, prompt, *this, settings)),
      fingering_(new FingeringPanel(doc, this)),
      export_(std::make_unique<ExportCommands>(doc, *view_, prompt, *this)),
      help_(std::make_unique<HelpViewer>(
          HelpViewer::standardFolders(QString::fromStdString(doc.app().folders.helpFolder)))),
      noteInput_(new NoteInput(input, doc, midi, settings, *this,
                               [this](const std::string& text) { showStatus(text); })),
      customise_(std::make_unique<CustomiseLink>(*this, doc, data, player, midi, devices, *noteInput_,
                                                 prompt)),
      commandParts_{*this,     doc,   *view_, *fingering_, *toolbars_, *export_, *customise_, *help_, player, prompt,
                    [this] { emit preferencesReplaced(); }, [this](const std::string& text) { showStatus(text); }}
{
    setWindowTitle("Koramund");
    setWindowIcon(builtIcon("koramund"));
    if (const std::string notice = data.colours.loadColourTable(loadsSavedColours(data.preferences.values));
        !notice.empty())
        prompt_.message("Koramund", notice, Prompt::Icon::Warning);
    doc_.setNeck(NeckSettings::read(settings_));
    doc_.setNaming(NamingSettings::read(settings_));
    // Set after the stored neck and naming are applied, so that a change they report is not
    // written straight back to the settings, but before replaceData, whose changes fill the pane's
    // lists.
    doc_.setListener(this);

    setStatusBar(statusLine_);
    setDockOptions(QMainWindow::AnimatedDocks);
    buildMainMenu(*menuBar(), *actions_);
    // The search reaches sub-menus too, so each menu refreshes the states before it opens. It
    // finds only menus that already exist, hence after buildMainMenu.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MainFrame::updateCommandStates);
    buildToolbars();

    splitter_->addWidget(pane_);
    splitter_->addWidget(view_);
    // The pane keeps its width when the window is resized; the board takes the difference.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    connect(view_, &FretboardView::firstPainted, this, &MainFrame::firstPainted);
    splitter_->setSizes({InitialPaneWidth, 3500});
    setCentralWidget(splitter_);
    addDockWidget(Qt::RightDockWidgetArea, fingering_);
    fingering_->hide();
    connect(fingering_, &FingeringPanel::playChord, this, [this] { view_->play(PlayRequest::PluckChord); });

    // The lists are built as the first entries become current.
    doc_.replaceData();
    // The first start's pane is measured by the names it lists.
    placement_.ensureDefaults([this] { return defaultPlacement(); }, prompt_);
    updateCommandStates();
}

MainFrame::~MainFrame()
{
    // The document outlives the frame and must not report to one whose parts are being destroyed.
    doc_.setListener(nullptr);
}

void MainFrame::buildToolbars()
{
    const PreferenceRecord& preferences = doc_.app().preferences.values;
    toolbars_->build(preferences.largeToolbarButtons == 1, preferences.flatToolbarButtons == 1);
    // The capo beside the play buttons; a rebuilt tool bar gets a new one.
    QToolBar* play = toolbars_->toolbar(ToolbarPlay);
    play->addSeparator();
    // The play toolbar owns the box: destroying the toolbar deletes it and the QPointer turns null
    // by itself, which documentChanged relies on.
    capoBox_ = new CapoSpinBox(doc_, play);
    play->addWidget(capoBox_);
    // A toolbar can also be hidden without a command, for example from the window's context menu,
    // and the commands' states depend on the shown flags. New bars start unconnected, so each
    // build repeats this.
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        connect(toolbars_->toolbar(static_cast<ToolbarKind>(kind)), &QToolBar::visibilityChanged,
                this, &MainFrame::updateCommandStates);
    }
    toolbars_->arrange(Qt::TopToolBarArea);
}

void MainFrame::initialUpdate()
{
    view_->initialUpdate();
    restorePlacement();
    QMetaObject::invokeMethod(
        this, [this] { doc_.updateTitle(); }, Qt::QueuedConnection);
    pane_->enableLists(ModeScales);
    updateCommandStates();
}

QAction* MainFrame::action(int id) const
{
    return actions_->action(id);
}

CommandContext MainFrame::commandContext() const
{
    return {doc_, toolbars_->shown(), {view_->zoomFactor(), view_->zoom().fitToWindow}};
}

void MainFrame::updateCommandStates()
{
    const CommandContext context = commandContext();
    for (const auto& [id, command] : actions_->all()) {
        const CommandState state = commandState(*command.row, context);
        command.action->setEnabled(state.enabled);
        if (command.action->isCheckable())
            command.action->setChecked(state.checked);
    }
}

void MainFrame::runCommand(int id)
{
    // The state is worked out again rather than read from the action, because callers such as
    // openPreferences come without one and the action may lag behind the document. A number
    // without a row does nothing.
    const CommandRow* row = actions_->row(id);
    if (!row || !commandState(*row, commandContext()).enabled)
        return;
    // A row with run needs only the frame as CommandTarget; the others get the window's parts.
    if (row->run)
        row->run(*this);
    else
        row->runInWindow(commandParts_);
    updateCommandStates();
}

void MainFrame::showPaneColours()
{
    pane_->paneColours();
    updateCommandStates();
}

void MainFrame::rebuildToolbars()
{
    toolbars_->destroy();
    buildToolbars();
    toolbars_->arrange(Qt::LeftToolBarArea);
    toolbars_->arrange(Qt::TopToolBarArea);
    updateCommandStates();
}

void MainFrame::openChosenInput()
{
    noteInput_->openChosen();
}

void MainFrame::stopPlayer()
{
    player_.stopPlayer();
}

bool MainFrame::canOpenPreferences() const
{
    const CommandRow* row = actions_->row(CmdPreferences);
    return row && row->runs();
}

void MainFrame::openPreferences()
{
    runCommand(CmdPreferences);
}

QSize MainFrame::screenArea() const
{
    // The available area leaves out task bars and docks. Without any screen the default window
    // size, 702 by 470, stands in.
    QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    return display ? display->availableGeometry().size() : QSize(702, 470);
}

WindowPlacement MainFrame::defaultPlacement() const
{
    return WindowPlacement::defaultsFor(QApplication::font(), screenArea(), pane_->widthForAllNames());
}

void MainFrame::restorePlacement()
{
    const WindowPlacement placement =
        placement_.restore(screenArea(), [this] { return defaultPlacement(); }, prompt_);
    // move places the frame's corner while resize sets the size inside the frame, the same mix
    // savePlacement stores. The splitter below needs width() as it is after the resize.
    move(placement.left, placement.top);
    resize(placement.right - placement.left, placement.bottom - placement.top);
    // A missing pane width reads as -1 and leaves the splitter alone. A pane wider than the window
    // gives the board 0, not a negative size.
    if (placement.paneWidth >= 0)
        splitter_->setSizes({placement.paneWidth, std::max(0, width() - placement.paneWidth)});
    show();
    raise();
}

void MainFrame::savePlacement()
{
    // The corner is the frame's but the size is the inner one: a frame at x 100 around 702 pixels
    // stores left 100 and right 802, and restorePlacement gets 702 back. With the frame's own
    // right edge the window would grow by its borders at each run.
    const QRect frame = frameGeometry();
    WindowPlacement placement;
    placement.left = frame.x();
    placement.top = frame.y();
    placement.right = frame.x() + width();
    placement.bottom = frame.y() + height();
    placement.paneWidth = splitter_->sizes().value(0, 0);
    placement_.write(placement, prompt_);
}

bool MainFrame::event(QEvent* event)
{
    // Handled here and not passed on, because QMainWindow would show the tip itself, past the "@"
    // rules. Leaving an item sends an empty tip, which becomes the idle text.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        statusLine_->setText(tip.isEmpty() ? QStringLiteral("@") : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    savePlacement();
    player_.stopPlayer();
    // The program ends with its main window: an open help window would
    // keep it running unseen behind it.
    help_->close();
    event->accept();
}

void MainFrame::redraw()
{
    view_->redraw();
}

void MainFrame::showStatus(const std::string& text)
{
    statusLine_->setText(QString::fromStdString(text));
}

void MainFrame::showStatusNote(const std::string& note)
{
    // A passing message would be gone with the closing menu's status tip,
    // so the note takes the description's place.
    if (note.empty()) {
        if (statusNoteShown_)
            statusLine_->setText("@" + describedStatus_);
        statusNoteShown_ = false;
        return;
    }
    // Saved for the first note only: when a second follows, the permanent text is already a note
    // and would later be restored as the description.
    if (!statusNoteShown_)
        describedStatus_ = statusLine_->permanentText();
    statusNoteShown_ = true;
    statusLine_->setText("@" + QString::fromStdString(note));
}

// The order counts: lists are rebuilt before enableLists and showCurrentRecords act on them, and
// the command states come last, whatever changed, because their rules read the document as it is
// now.
void MainFrame::documentChanged(const DocumentChange& change)
{
    // In the order a restore rebuilds them; the names of the keys and the
    // tunings' strings are written as the naming asks.
    if (change.has(DocumentChange::KeyList | DocumentChange::Naming))
        pane_->buildKeyList();
    if (change.has(DocumentChange::ScaleList))
        pane_->buildScaleList();
    if (change.has(DocumentChange::InstrumentList | DocumentChange::Naming))
        pane_->buildInstrumentList();
    if (change.has(DocumentChange::ChordList))
        pane_->buildChordList();
    if (change.has(DocumentChange::Described)) {
        setWindowTitle(QString::fromStdString(change.title) + " - Koramund");
        // A mode without a description line leaves the last one.
        if (!change.statusText.empty()) {
            statusLine_->setText(QString::fromStdString(change.statusText));
            // The saved description is out of date now, so a later empty note must not bring it
            // back.
            statusNoteShown_ = false;
        }
    }
    if (change.has(DocumentChange::Mode))
        pane_->enableLists(doc_.mode());
    // The lists show the current records in their own colour.
    if (change.has(DocumentChange::CurrentRecords | DocumentChange::Lists | DocumentChange::Described))
        pane_->showCurrentRecords();
    if (change.has(DocumentChange::Neck)) {
        NeckSettings::write(settings_, doc_.neck());
        if (capoBox_)
            capoBox_->showCapo(doc_.neck());
    }
    if (change.has(DocumentChange::Naming))
        NamingSettings::write(settings_, doc_.naming());
    if (change.has(DocumentChange::Mode | DocumentChange::CurrentRecords | DocumentChange::Lists
                   | DocumentChange::Neck | DocumentChange::Spelling)
        && fingering_->isVisible())
        fingering_->refresh();
    if (change.changesBoard())
        view_->redraw();
    updateCommandStates();
}

void MainFrame::busy(bool on)
{
    // Calls may nest: on, on, off, off counts 1, 2, 1, 0, setting the cursor at the first and
    // restoring it at the last. An off without an on is ignored.
    if (on) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}
