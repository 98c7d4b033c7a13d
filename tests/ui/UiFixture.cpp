/*
 * Starts the whole program for a widget test and gives the test ways to look at and drive its
 * window. The constructor returns only after the window is exposed, painted once and the stored
 * device is chosen; a failure on the way ends the test program. Marker lookups read the regions of
 * the last paint, so a test that changes the document itself calls paint() before them.
 * runInFreshApplication() has to surround all this, as it sets up the application and its settings
 * folder.
 */
#include "UiFixture.h"

#include "support/NamedChild.h"
#include "support/NamedRecords.h"
#include "ui/export/CustomSaveDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

namespace {

// The per-user base folder stays out of every test: the fixture's own is
// never it.
const std::string NoUserFolder = "/nonexistent/koramund-user-folder/";

} // namespace

// The references are bound to parts of program, which must therefore be declared before them in
// the struct.
UiFixture::UiFixture(MidiPort& output, const std::string& baseFolder)
    : program(output, input, prompt, NoUserFolder),
      app(program.app()),
      doc(program.doc()),
      midi(program.midi()),
      player(program.player()),
      devices(program.devices()),
      frame(nullptr)
{
    ProgramOptions options;
    options.baseDir = baseFolder.empty() ? dir.path() : baseFolder;
    // The spy is attached before the start, so a signal sent early is counted and the wait at the
    // end is skipped.
    QSignalSpy ready(&devices, &DeviceChoice::ready);
    // A test on a window that did not start would pass or fail for the
    // wrong reason: stop the whole test program instead.
    if (!program.start(options))
        qFatal("the built-in data did not start in %s: %s", options.baseDir->c_str(), prompt.lastText.c_str());
    frame = &program.frame();
    if (!QTest::qWaitForWindowExposed(frame))
        qFatal("the main window was not exposed");
    paint();
    if (ready.isEmpty() && !ready.wait(5000))
        qFatal("the stored MIDI device was not chosen after the first paint");
}

UiFixture::~UiFixture() = default;

ProgramSettings settingsIn(const std::string& baseFolder)
{
    return ProgramSettings(Folders::fromBase(baseFolder), NoUserFolder);
}

void UiFixture::paint()
{
    view().viewport()->repaint();
}

const NoteRegion* UiFixture::region(int string, int column)
{
    for (const NoteRegion& r : view().regions().regions()) {
        if (r.string == string && r.column == column)
            return &r;
    }
    return nullptr;
}

QPoint UiFixture::pointOf(int string, int column)
{
    const NoteRegion* r = region(string, column);
    if (!r)
        return {-1, -1};
    // Region centres are in board coordinates: a centre at (300, 80) on a view scrolled by (120,
    // 0) is at (180, 80) in the viewport.
    return QPoint(r->centre.x, r->centre.y) - view().scrollPosition();
}

void UiFixture::chooseDevice()
{
    midi.selectDevice(1);
}

bool UiFixture::enabled(int command)
{
    // The states are refreshed first, as the action may still show those from before the last
    // change.
    frame->updateCommandStates();
    return frame->action(command)->isEnabled();
}

bool UiFixture::checked(int command)
{
    frame->updateCommandStates();
    return frame->action(command)->isChecked();
}

void UiFixture::setKeyAndChord(const char* key, const char* chord)
{
    // Both names must exist in the data, as the lookup results are dereferenced unchecked.
    doc.chooseKey(*findKeyByName(app.keys, key));
    doc.chooseChord(*findByName(app.chords, chord));
    paint();
}

void acceptNextSaveDialog(bool greyscale, const QString& filter, const QString& name)
{
    // Call this before opening the dialog: the timer fires inside the dialog's own event loop,
    // while the opening call is still blocked.
    QTimer::singleShot(0, [greyscale, filter, name] {
        auto* dialog = qobject_cast<CustomSaveDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!filter.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            // The search only moves down from the current entry and stops at the last one if no
            // text matches.
            while (types && types->currentText() != filter && types->currentIndex() + 1 < types->count())
                QTest::keyClick(types, Qt::Key_Down);
        }
        if (!name.isEmpty())
            dialog->selectFile(name);
        namedChild<QCheckBox>(*dialog, "greyscale").setChecked(greyscale);
        // Without this, an existing file would raise a question that nobody answers.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // QFileDialog keeps accept() protected, but as a slot it can be invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

std::vector<int> notesOn(const RecordingPort& port)
{
    std::vector<int> notes;
    for (const TimedMessage& m : port.messages()) {
        // Velocity is not looked at, so a 0x90 message with velocity 0 counts too.
        if (m.message.kind() == 0x90)
            notes.push_back(m.message.data1);
    }
    return notes;
}

int runInFreshApplication(int argc, char** argv, const std::function<int()>& body)
{
    TempDir settings;
    // The environment must be set before QApplication is built, which picks its platform then; a
    // platform already set by the caller is kept.
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quillmarsh");
    QApplication::setApplicationName("Koramund");
    return body();
}

int runUiTest(int argc, char** argv, QObject& test)
{
    return runInFreshApplication(argc, argv, [&] { return QTest::qExec(&test, argc, argv); });
}
