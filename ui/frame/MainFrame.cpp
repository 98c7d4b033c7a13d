#include "ui/frame/MainFrame.h"

#include "config/BackupRestore.h"
#include "fretboard/FretboardDoc.h"
#include "help/HelpViewer.h"
#include "help/WebResourcesDialog.h"
#include "sound/NotePlayer.h"
#include "ui/export/ExportCommands.h"
#include "ui/frame/AboutBox.h"
#include "ui/frame/CommandActions.h"
#include "ui/frame/CommandId.h"
#include "ui/frame/CommandState.h"
#include "ui/frame/DisplayCommand.h"
#include "ui/frame/FrameNotify.h"
#include "ui/frame/MainMenu.h"
#include "ui/frame/StatusLineBar.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/frame/WindowPlacement.h"
#include "ui/pane/LeftPane.h"
#include "ui/view/FretboardView.h"
#include "ui/view/ViewRequest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QToolBar>

MainFrame::MainFrame(FretboardDoc& doc, NotePlayer& player, Prompt& prompt)
    : doc_(doc),
      player_(player),
      prompt_(prompt),
      actions_(std::make_unique<CommandActions>(this, [this](int id) { runCommand(id); })),
      toolbars_(std::make_unique<ToolbarSet>(*this, *actions_)),
      statusLine_(new StatusLineBar(this)),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      pane_(new LeftPane(doc, *this)),
      view_(new FretboardView(doc, player, prompt, *this)),
      export_(std::make_unique<ExportCommands>(doc, *view_, prompt, *this)),
      help_(std::make_unique<HelpViewer>(
          HelpViewer::standardFolders(QString::fromStdString(doc.app().folders.helpFolder))))
{
    setWindowTitle("Koramund");
    setWindowIcon(QIcon(":/icons/koramund.svg"));
    doc_.app().colours.loadColourTable(doc_.app().preferences.values.loadColoursAtStartup == 1);
    doc_.setListener(this);

    setStatusBar(statusLine_);
    setDockOptions(QMainWindow::AnimatedDocks);
    buildMainMenu(*menuBar(), *actions_);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MainFrame::updateCommandStates);
    buildToolbars();
    PlacementSettings::ensureDefaults(prompt_);

    splitter_->addWidget(pane_);
    splitter_->addWidget(view_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    splitter_->setSizes({InitialPaneWidth, 3500});
    setCentralWidget(splitter_);

    pane_->buildLists();
    updateCommandStates();
}

MainFrame::~MainFrame()
{
    doc_.setListener(nullptr);
}

void MainFrame::buildToolbars()
{
    const PreferenceRecord& preferences = doc_.app().preferences.values;
    toolbars_->build(preferences.largeToolbarButtons == 1, preferences.flatToolbarButtons == 1);
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        connect(toolbars_->toolbar(static_cast<ToolbarKind>(kind)), &QToolBar::visibilityChanged,
                this, &MainFrame::updateCommandStates);
    }
    toolbars_->arrange(Qt::TopToolBarArea);
}

void MainFrame::initialUpdate()
{
    view_->initialUpdate();
    frameNotify(NotifyRestorePlacement);
    QMetaObject::invokeMethod(
        this, [this] { frameNotify(NotifyUpdateTitle); }, Qt::QueuedConnection);
    pane_->enableLists(ModeScales);
    updateCommandStates();
}

QAction* MainFrame::action(int id) const
{
    return actions_->action(id);
}

void MainFrame::updateCommandStates()
{
    const CommandContext context{doc_, toolbars_->shown()};
    for (const auto& [id, action] : actions_->all()) {
        const CommandState state = commandState(id, context);
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
}

void MainFrame::runCommand(int id)
{
    if (!commandState(id, CommandContext{doc_, toolbars_->shown()}).enabled)
        return;
    if (applyDisplayCommand(id, doc_.app().display)) {
        view_->redraw();
        updateCommandStates();
        return;
    }
    switch (id) {
    case CmdAppExit: close(); break;
    case CmdModeScales: doc_.setMode(ModeScales); break;
    case CmdModeChords: doc_.setMode(ModeChords); break;
    case CmdModeScaleSearch: doc_.setMode(ModeScaleSearch); break;
    case CmdModeChordSearch: doc_.setMode(ModeChordSearch); break;
    case CmdPerformSearch: view_->viewRequest(RequestPerformSearch); break;
    case CmdPlayStop: player_.stopPlayer(); break;
    case CmdPlayTuning: view_->viewRequest(RequestPlayTuning); break;
    case CmdPlayAscending: view_->viewRequest(RequestPlayAscending); break;
    case CmdPlayDescending: view_->viewRequest(RequestPlayDescending); break;
    case CmdPlayPluck: view_->viewRequest(RequestPluckChord); break;
    case CmdFreePlay: toggleFreePlay(); break;
    case CmdDeselectAll: deselectAll(); break;
    case CmdToolsMode: toggleToolbar(ToolbarMode); break;
    case CmdToolsPlay: toggleToolbar(ToolbarPlay); break;
    case CmdToolsCustom: toggleToolbar(ToolbarCustomise); break;
    case CmdToolsMiscellaneous: toggleToolbar(ToolbarMiscellaneous); break;
    case CmdArrangeTop: toolbars_->arrange(Qt::TopToolBarArea); break;
    case CmdArrangeBottom: toolbars_->arrange(Qt::BottomToolBarArea); break;
    case CmdArrangeLeft: toolbars_->arrange(Qt::LeftToolBarArea); break;
    case CmdArrangeRight: toolbars_->arrange(Qt::RightToolBarArea); break;
    case CmdAbout: AboutBox(this).exec(); break;
    case CmdFileSave: export_->save(); break;
    case CmdEditCopy: export_->copy(); break;
    case CmdFilePrint: export_->print(); break;
    case CmdFilePrintPreview: export_->preview(); break;
    case CmdFilePrintSetup: export_->setup(); break;
    case CmdBackup: backupConfiguration(doc_.app(), prompt_); break;
    case CmdRestore: restoreConfiguration(); break;
    case CmdHelpContents: help_->showContents(); break;
    case CmdWhatsNew: help_->showTopic("new.htm"); break;
    case CmdWebResources: showWebResources(); break;
    default: break;
    }
    updateCommandStates();
}

void MainFrame::toggleToolbar(int kind)
{
    auto which = static_cast<ToolbarKind>(kind);
    toolbars_->setShown(which, !toolbars_->isShown(which));
}

void MainFrame::toggleFreePlay()
{
    doc_.freePlay = !doc_.freePlay;
    player_.stopPlayer();
    if (doc_.freePlay) {
        doc_.clearGrid();
        view_->redraw();
    }
}

void MainFrame::deselectAll()
{
    if (isSearchMode(doc_.mode))
        doc_.clearSelection();
    else
        doc_.clearGrid();
    view_->redraw();
}

void MainFrame::restoreConfiguration()
{
    // The player reads the current instrument, which the reload frees.
    player_.stopPlayer();
    const RestoreOutcome outcome = ::restoreConfiguration(doc_.app());
    if (outcome.needsRefresh()) {
        // Each notification updates the command states, which read the
        // current records; until the lists make the new ones current there
        // must be none, not the ones the reload freed.
        doc_.currentInstrument = nullptr;
        doc_.currentTuning = nullptr;
        doc_.currentKey = nullptr;
        doc_.currentScale = nullptr;
        doc_.currentChord = nullptr;
        for (int code : {NotifyKeyList, NotifyScaleList, NotifyInstrumentList, NotifyChordList,
                         NotifyRespell, NotifyClearMarks, NotifyUpdateTitle})
            frameNotify(code);
    }
    if (!outcome.succeeded)
        prompt_.message(RestoreFailedTitle, outcome.failure, Prompt::Icon::Stop);
}

void MainFrame::showWebResources()
{
    WebResourcesDialog dialog(this);
    dialog.exec();
}

void MainFrame::frameNotify(int code)
{
    switch (code) {
    case NotifyClearMarks:
        doc_.clearGrid();
        view_->redraw();
        break;
    case NotifyRespell:
        if (doc_.mode == ModeScales)
            doc_.respellScale();
        break;
    case NotifyUpdateTitle:
        doc_.updateTitle();
        // The lists show the current records in their own colour.
        pane_->paneColours();
        break;
    case NotifyPaneColours: pane_->paneColours(); break;
    case NotifyScaleList: pane_->buildScaleList(); break;
    case NotifyInstrumentList: pane_->buildInstrumentList(); break;
    case NotifyChordList: pane_->buildChordList(); break;
    case NotifyKeyList: pane_->buildKeyList(); break;
    case NotifyRestorePlacement: restorePlacement(); break;
    case NotifyRebuildToolbars:
        toolbars_->destroy();
        buildToolbars();
        toolbars_->arrange(Qt::LeftToolBarArea);
        toolbars_->arrange(Qt::TopToolBarArea);
        break;
    default: return;
    }
    updateCommandStates();
}

void MainFrame::stopPlayer()
{
    player_.stopPlayer();
}

bool MainFrame::canOpenPreferences() const
{
    return isCommandAvailable(CmdPreferences);
}

void MainFrame::openPreferences()
{
    runCommand(CmdPreferences);
}

void MainFrame::restorePlacement()
{
    QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize area = display ? display->availableGeometry().size() : QSize(702, 470);
    const WindowPlacement placement = PlacementSettings::restore(area, prompt_);
    move(placement.left, placement.top);
    resize(placement.right - placement.left, placement.bottom - placement.top);
    if (placement.paneWidth >= 0)
        splitter_->setSizes({placement.paneWidth, std::max(0, width() - placement.paneWidth)});
    show();
    raise();
}

void MainFrame::savePlacement()
{
    const QRect frame = frameGeometry();
    WindowPlacement placement;
    placement.left = frame.x();
    placement.top = frame.y();
    placement.right = frame.x() + width();
    placement.bottom = frame.y() + height();
    placement.paneWidth = splitter_->sizes().value(0, 0);
    PlacementSettings::write(placement, prompt_);
}

bool MainFrame::event(QEvent* event)
{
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
    event->accept();
}

void MainFrame::redraw()
{
    view_->redraw();
}

void MainFrame::titleChanged(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title) + " - Koramund");
}

void MainFrame::statusTextChanged(const std::string& text)
{
    statusLine_->setText(QString::fromStdString(text));
}

void MainFrame::modeChanged(int mode)
{
    pane_->enableLists(mode);
    updateCommandStates();
}

void MainFrame::busy(bool on)
{
    if (on) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}
