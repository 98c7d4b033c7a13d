#pragma once

#include "commands/Command.h"
#include "config/FretboardApp.h"
#include "fretboard/DocumentListener.h"
#include "ui/frame/WindowPlacement.h"
#include "ui/frame/commands/WindowTarget.h"
#include "ui/view/ViewHost.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CapoSpinBox;
class CommandActions;
class CustomiseLink;
class DeviceChoice;
class ExportCommands;
class HelpViewer;
class FretboardDoc;
class FingeringPanel;
class FretboardView;
class LeftPane;
class MidiInPort;
class MidiOutput;
class NoteInput;
class NotePlayer;
class Prompt;
class QAction;
class QSettings;
class QSplitter;
class StatusLineBar;
class ToolbarSet;

// The program's one top-level window: menu bar, four dockable toolbars, the
// status line and a splitter with the control pane and the fretboard view.
// It builds its menus, toolbars and accelerators from the command rows, runs
// them on the document (CommandTarget) or on its parts (WindowTarget), keeps
// every command's enable and check state up to date, follows the document's
// changes (lists, title, status line, board) and refreshes what is its own
// when the customise dialogs ask. Its parts are its children: what is not a
// command reaches them through the object tree, not through the frame.
class MainFrame : public QMainWindow, public ViewHost, public CommandTarget, private DocumentListener {
    Q_OBJECT
public:
    static constexpr int InitialPaneWidth = 235;

    // The notes of the MIDI input go to the board (see NoteInput); the
    // customise dialogs edit data in place; the zoom, the placement and the
    // chosen input are kept in `settings`.
    MainFrame(FretboardDoc& doc, EditableData data, NotePlayer& player, MidiOutput& midi,
              DeviceChoice& devices, MidiInPort& input, Prompt& prompt, QSettings& settings);
    ~MainFrame() override;

    // The view's first update: clears the marks, restores the placement
    // (which shows the window) and asks for the title once events run.
    void initialUpdate();

    // Runs the command of this number; a disabled command does nothing.
    void runCommand(int id);
    // Computes every command's enable and check state from the current state.
    void updateCommandStates();

    // The control pane's colours have changed.
    void showPaneColours();
    // The toolbars' button size or look has changed: they are built again,
    // docked at the top.
    void rebuildToolbars();
    // Opens the MIDI input the settings name.
    void openChosenInput();

    void commandStatesChanged() override { updateCommandStates(); }
    void busy(bool on) override;
    bool canOpenPreferences() const override;
    void openPreferences() override;

    QAction* action(int id) const;
    // CommandTarget
    FretboardDoc& document() override { return doc_; }
    void showStatusNote(const std::string& note) override;
    // The board must be painted again (the colours changed).
    void redraw();
    // A line in the status bar, until the next.
    void showStatus(const std::string& text);

signals:
    // The board has been painted for the first time.
    void firstPainted();
    // A restore has read the data files again, the preferences with them:
    // the stored MIDI device is to be chosen again.
    void preferencesReplaced();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // DocumentListener
    void documentChanged(const DocumentChange& change) override;
    void stopPlayer() override;

    // What the commands' rules read.
    CommandContext commandContext() const;
    void buildToolbars();
    QSize screenArea() const;
    // The first start's placement for this desktop's font and screen.
    WindowPlacement defaultPlacement() const;
    void restorePlacement();
    void savePlacement();

    FretboardDoc& doc_;
    NotePlayer& player_;
    Prompt& prompt_;
    QSettings& settings_; // the frets shown and the capo are kept there
    QPointer<CapoSpinBox> capoBox_; // on the Play tool bar, gone while it is rebuilt
    PlacementSettings placement_;
    std::unique_ptr<CommandActions> actions_;
    std::unique_ptr<ToolbarSet> toolbars_;
    StatusLineBar* statusLine_;
    bool statusNoteShown_ = false;
    QString describedStatus_; // the description a status note covers
    QSplitter* splitter_;
    LeftPane* pane_;
    FretboardView* view_;
    FingeringPanel* fingering_;
    std::unique_ptr<ExportCommands> export_;
    std::unique_ptr<HelpViewer> help_;
    NoteInput* noteInput_;
    std::unique_ptr<CustomiseLink> customise_;
    WindowTarget commandParts_;
    int busyDepth_ = 0;
};
