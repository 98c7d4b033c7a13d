#pragma once

#include "customise/CustomiseDialog.h"
#include "sound/player/SteadyClock.h"
#include "support/InjectingInPort.h"
#include "support/ScriptedPort.h"
#include "support/TempDir.h"
#include "ui/NoteInput.h"
#include "ui/Program.h"
#include "ui/frame/MainFrame.h"
#include "ui/frame/StatusLineBar.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/pane/LeftPane.h"
#include "ui/view/FretboardView.h"
#include "support/ScriptedPrompt.h"

#include <QApplication>
#include <QSplitter>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <vector>

// The window program started as main() starts it, on the built-in data in a
// fresh base folder (or one given) and shown on the offscreen platform, with
// MIDI going to a recording port (or the output given) and coming from an
// injecting one, and the questions answered by a script. It is ready once
// the start's deferred work (the stored device, the stored input) is done.
struct UiFixture {
    TempDir dir; // the base folder unless one is given
    ScriptedPrompt prompt{false};
    SteadyClock clock;
    ScriptedPort port{clock};
    InjectingInPort input;
    Program program;
    FretboardApp& app;
    FretboardDoc& doc;
    MidiOutput& midi;
    NotePlayer& player;
    DeviceChoice& devices;
    MainFrame* frame;

    UiFixture() : UiFixture(port) {}
    // `output` must outlive the fixture.
    explicit UiFixture(MidiPort& output) : UiFixture(output, {}) {}
    // A base folder an earlier run may have left.
    explicit UiFixture(const std::string& baseFolder) : UiFixture(port, baseFolder) {}
    // An empty baseFolder is `dir`.
    UiFixture(MidiPort& output, const std::string& baseFolder);
    ~UiFixture();

    // The program's settings store.
    QSettings& settings() { return program.settings().store(); }

    // The window's parts, found among its children.
    FretboardView& view() { return part<FretboardView>(); }
    LeftPane& pane() { return part<LeftPane>(); }
    StatusLineBar& statusLine() { return part<StatusLineBar>(); }
    QSplitter& splitter() { return part<QSplitter>(); }
    NoteInput& noteInput() { return part<NoteInput>(); }
    CustomiseHost& customiseHost() { return part<CustomiseDialog>().host(); }
    QToolBar* toolbar(ToolbarKind kind) { return frame->findChild<QToolBar*>(ToolbarSet::objectName(kind)); }
    template <class Part>
    Part& part()
    {
        Part* found = frame->findChild<Part*>();
        if (!found)
            qFatal("the main window has no %s", Part::staticMetaObject.className());
        return *found;
    }
    // Paints the board now, so that its regions are those of the document.
    void paint();
    // The marker at a string and column of the last paint, or none.
    const NoteRegion* region(int string, int column);
    // Its centre in viewport coordinates.
    QPoint pointOf(int string, int column);
    // Chooses the recording port as the MIDI device.
    void chooseDevice();
    void run(int command) { frame->runCommand(command); }
    bool enabled(int command);
    bool checked(int command);
    void setKeyAndChord(const char* key, const char* chord);
};

// The program's settings as a run in that base folder keeps them.
ProgramSettings settingsIn(const std::string& baseFolder);

// Answers the next save dialog: OK with the proposed name, the greyscale
// box set as given (and yes to replacing a file of that name). A filter
// given is chosen in the file type list as with the keyboard, then a name
// given is typed over the proposed one.
void acceptNextSaveDialog(bool greyscale, const QString& filter = {}, const QString& name = {});

// The notes of the Note On messages the port received, in order.
std::vector<int> notesOn(const RecordingPort& port);

// Runs `body` in an application on the offscreen platform, under the
// program's names, whose settings live in a fresh folder, and returns what
// it returns: the main of a widget test or a window benchmark.
int runInFreshApplication(int argc, char** argv, const std::function<int()>& body);

// A Qt Test main whose settings live in a fresh folder.
int runUiTest(int argc, char** argv, QObject& test);

#define KORAMUND_UI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return runUiTest(argc, argv, test);                                                        \
    }
