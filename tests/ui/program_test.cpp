// The window program as main() runs it: the stored MIDI device is chosen
// once the board is on the screen, and again when a restore has read the
// preferences back; the stored MIDI input is opened then too.
#include "support/BuiltInChords.h"
#include "UiFixture.h"

#include "ui/Program.h"
#include "commands/CommandId.h"
#include "sound/synth/SynthPort.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <sys/stat.h>

// The ports and the prompt a program is started with.
struct Outside {
    ScriptedPrompt prompt{false};
    SteadyClock clock;
    ScriptedPort output{clock};
    InjectingInPort input;
};

// A program started on the base folder with outputs of these names, once
// its start-up choice of the device has been told. The base folder is not
// the per-user one, so its settings are its own.
struct Started {
    Outside outside;
    Program program;
    QList<QVariant> ready; // the choice's row and whether it opened

    Started(const std::string& base, std::vector<std::string> outputs)
        : program(outside.output, outside.input, outside.prompt, "/nonexistent/koramund-user-folder/")
    {
        outside.output.setNames(std::move(outputs));
        QSignalSpy told(&program.devices(), &DeviceChoice::ready);
        ProgramOptions options;
        options.baseDir = base;
        if (!program.start(options) || !told.wait(5000))
            qFatal("the program did not start and choose its device in %s", base.c_str());
        ready = told.takeFirst();
    }

    // Play > Tuning: the notes sounded.
    std::vector<int> playTuning()
    {
        program.frame().runCommand(CmdPlayTuning);
        const std::size_t strings = std::size_t(program.doc().currentInstrument()->stringCount);
        static_cast<void>(QTest::qWaitFor([&] { return notesOn(outside.output).size() >= strings; }, 10000));
        program.player().stopPlayer();
        return notesOn(outside.output);
    }
};

std::vector<int> openStrings(const InstrumentDef& instrument)
{
    std::vector<int> notes;
    for (int s = instrument.stringCount - 1; s >= 0; --s)
        notes.push_back(instrument.tunings.front().stringNote[s]);
    return notes;
}

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void theStoredDeviceIsChosenAfterTheFirstPaintAndAfterARestore()
    {
        TempDir base;
        Outside outside;
        Program program(outside.output, outside.input, outside.prompt, base.path());
        QSignalSpy ready(&program.devices(), &DeviceChoice::ready);
        ProgramOptions options;
        options.baseDir = base.path();
        QVERIFY(program.start(options));
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toInt(), 0); // a fresh base folder stores no device
        QCOMPARE(ready.at(0).at(1).toBool(), false);

        PreferenceSettings& preferences = program.app().preferences;
        preferences.values.midiDevice = 1; // the recorder
        QVERIFY(preferences.save());
        program.frame().runCommand(CmdBackup);
        preferences.values.midiDevice = 0;
        QVERIFY(preferences.save());
        outside.prompt.setAnswer(true);
        program.frame().runCommand(CmdRestore);
        QTRY_COMPARE(ready.count(), 2);
        QCOMPARE(preferences.values.midiDevice, 1);
        QCOMPARE(ready.at(1).at(0).toInt(), 1);
    }

    void aFreshStartPlaysOnTheBuiltInSynthesizerWithoutAQuestion()
    {
        TempDir base;
        Started started(base.path(), {"Midi Through Port-0", SynthPort::Name});
        QCOMPARE(started.ready.at(0).toInt(), 2);
        QCOMPARE(started.ready.at(1).toBool(), true);
        QCOMPARE(started.program.app().preferences.values.midiDevice, 2);
        const InstrumentDef& guitar = *started.program.doc().currentInstrument();
        QCOMPARE(started.playTuning(), openStrings(guitar));
        QCOMPARE(started.outside.prompt.questionCount, 0);
        QCOMPARE(started.outside.output.openedIndex(), 1);
    }

    // Where no SoundFont is installed, a fresh start chooses nothing and a
    // play command asks for a device.
    void aFreshStartWithoutTheSynthesizerAsksForADevice()
    {
        TempDir base;
        Started started(base.path(), {"Midi Through Port-0"});
        QCOMPARE(started.ready.at(0).toInt(), 0);
        QVERIFY(started.playTuning().empty());
        QCOMPARE(started.outside.prompt.questionCount, 1);
        QCOMPARE(started.outside.prompt.lastTitle, std::string("Device Select"));
    }

    // An earlier program kept the device's place in the list: that place
    // opens what it named, and from then on the device is found by its name.
    void theStoredDeviceIsFoundByItsNameWhereverTheListHasIt()
    {
        TempDir base;
        QVERIFY(QDir().mkpath(QString::fromStdString(base.path() + "Config")));
        {
            PreferenceSettings earlier;
            earlier.setConfigFolder(base.path() + "Config/");
            earlier.values.midiDevice = 2;
            QVERIFY(earlier.save());
        }
        {
            Started started(base.path(), {"Synth A", "Synth B"});
            QCOMPARE(started.ready.at(0).toInt(), 2);
            QCOMPARE(started.outside.output.openedIndex(), 1);
            QCOMPARE(started.program.settings().store().value(DeviceChoice::NameKey).toString(),
                     QString("Synth B"));
        }
        {
            Started started(base.path(), {"New Port", "Synth A", "Synth B"});
            QCOMPARE(started.ready.at(0).toInt(), 3);
            QCOMPARE(started.ready.at(1).toBool(), true);
            QCOMPARE(started.outside.output.openedIndex(), 2);
            QCOMPARE(started.program.app().preferences.values.midiDevice, 3);
        }
        {
            // Gone: no other device opens in its place, and the first
            // request tells so once.
            Started started(base.path(), {"Synth A"});
            QCOMPARE(started.ready.at(0).toInt(), 2);
            QCOMPARE(started.ready.at(1).toBool(), false);
            QVERIFY(started.playTuning().empty());
            started.program.frame().runCommand(CmdPlayTuning);
            QTRY_COMPARE(started.outside.prompt.messageCount, 1);
            QTest::qWait(50);
            QCOMPARE(started.outside.prompt.messageCount, 1);
            QCOMPARE(started.outside.prompt.lastText,
                     std::string("Error opening MIDI device \"Synth B\": not connected"));
            QCOMPARE(started.outside.output.openCount(), 0);
        }
    }

    // In the per-user base folder the settings are those of the standard
    // place.
    void aStoredInputThatIsNotThereIsReportedAfterTheFirstPaint()
    {
        TempDir base;
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quillmarsh", "Koramund");
        settings.setValue("MidiInput", "No Such Keyboard 99:0");
        settings.sync();
        Outside outside;
        Program program(outside.output, outside.input, outside.prompt, base.path());
        ProgramOptions options;
        options.baseDir = base.path();
        QVERIFY(program.start(options));
        QTRY_COMPARE(program.frame().findChild<StatusLineBar*>()->shownText(),
                     QString("Cannot open the MIDI input No Such Keyboard 99:0"));
        settings.remove("MidiInput");
    }

    // Another base folder keeps its settings in its Config folder and
    // neither reads nor writes the standard place.
    void aBaseFolderOfItsOwnKeepsItsSettingsApart()
    {
        TempDir user;
        TempDir base;
        QSettings standard(QSettings::NativeFormat, QSettings::UserScope, "Quillmarsh", "Koramund");
        standard.clear();
        standard.setValue("MidiInput", "Keyboard");
        standard.sync();
        {
            Outside outside;
            Program program(outside.output, outside.input, outside.prompt, user.path());
            ProgramOptions options;
            options.baseDir = base.path();
            QVERIFY(program.start(options));
            QSignalSpy ready(&program.devices(), &DeviceChoice::ready);
            QVERIFY(ready.wait(5000));
            QVERIFY(outside.input.opened().empty());
            program.frame().close();
            QCOMPARE(program.settings().store().fileName(),
                     QString::fromStdString(base.path() + "Config/koramund.conf"));
        }
        QVERIFY(QFile::exists(QString::fromStdString(base.path() + "Config/koramund.conf")));
        standard.sync();
        QCOMPARE(standard.allKeys(), QStringList{"MidiInput"});
        standard.clear();
    }

    // The check box shows any value but 0 as on; the window (as the
    // command line) reads the saved colours for each of them.
    void savedColoursAreReadForAnyLoadValueButZero_data()
    {
        QTest::addColumn<int>("load");
        QTest::addColumn<bool>("saved");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("-1") << -1 << true;
    }

    void savedColoursAreReadForAnyLoadValueButZero()
    {
        QFETCH(int, load);
        QFETCH(bool, saved);
        TempDir base;
        ColourTable::Values custom = ColourTable::Defaults;
        custom[0] = 0x010203;
        {
            FretboardApp app;
            ScriptedPrompt prompt;
            QVERIFY(app.start(Folders::fromBase(base.path()), prompt));
            app.preferences.values.loadColoursAtStartup = load;
            QVERIFY(app.preferences.save());
            app.colours.setConfigFolder(app.folders.configFolder);
            app.colours.setValues(custom);
            app.colours.writeColourFile();
        }
        Outside outside;
        Program program(outside.output, outside.input, outside.prompt, base.path());
        ProgramOptions options;
        options.baseDir = base.path();
        QVERIFY(program.start(options));
        QCOMPARE(program.app().colours.values() == custom, saved);
        QCOMPARE(program.app().colours.values() == ColourTable::Defaults, !saved);
    }

    // A second window on a base folder would write over the first one's
    // saves unseen: it says the folder is in use and ends; once the first
    // has ended, the folder is free again.
    void oneWindowOwnsABaseFolderAtATime()
    {
        TempDir base;
        ProgramOptions options;
        options.baseDir = base.path();
        Outside first;
        auto owner = std::make_unique<Program>(first.output, first.input, first.prompt, base.path());
        QVERIFY(owner->start(options));
        Outside second;
        {
            Program other(second.output, second.input, second.prompt, base.path());
            QVERIFY(!other.start(options));
        }
        QCOMPARE(second.prompt.messageCount, 1);
        QCOMPARE(QString::fromStdString(second.prompt.lastText),
                 QString::fromStdString("The folder " + base.path() + " is in use by another Koramund window."));
        owner.reset();
        Outside third;
        Program later(third.output, third.input, third.prompt, base.path());
        QVERIFY(later.start(options));
        QCOMPARE(third.prompt.messageCount, 0);
    }

    void specialFilesInPlaceOfDataFilesStartWithTheDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const char* name : {"scales.dat", "preferences.dat", "instruments.dat", "chords.dat", "keys.dat",
                                 "display.dat", "colours.dat"})
            for (const char* kind : {"fifo", "zero", "folder"})
                QTest::addRow("%s %s", name, kind) << name << kind;
    }

    // No wait for a writer, no read of an endless device: the board is
    // shown on the built-in data at once (the test's time limit is the
    // guard against a hang).
    void specialFilesInPlaceOfDataFilesStartWithTheDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        TempDir base;
        QVERIFY(QDir().mkpath(QString::fromStdString(base.path() + "Config")));
        const std::string path = base.path() + "Config/" + name.toStdString();
        if (kind == "fifo")
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", QString::fromStdString(path)));
        else
            QVERIFY(QDir().mkdir(QString::fromStdString(path)));
        Outside outside;
        Program program(outside.output, outside.input, outside.prompt, base.path());
        QSignalSpy ready(&program.devices(), &DeviceChoice::ready);
        ProgramOptions options;
        options.baseDir = base.path();
        QVERIFY(program.start(options));
        QTRY_COMPARE(ready.count(), 1);
        const FretboardApp& app = program.app();
        QCOMPARE(app.keys.size(), 12);
        QCOMPARE(app.scales.size(), 21);
        QCOMPARE(app.chords.size(), BuiltInChordCount);
        QCOMPARE(app.instruments.size(), 4);
        QCOMPARE(app.preferences.values.tuningNoteDelay, 500);
        QCOMPARE(app.display.values.displayStyle, int(StyleGraphical));
        QVERIFY(app.colours.values() == ColourTable::Defaults);
        QVERIFY(!program.frame().findChild<FretboardView*>()->regions().regions().empty());
    }

    // Each damaged file is told in a message of its own as the window
    // opens, and kept beside the default.
    void damagedDataFilesAreKeptAndToldOnce()
    {
        TempDir base;
        QVERIFY(QDir().mkpath(QString::fromStdString(base.path() + "Config")));
        const std::string config = base.path() + "Config/";
        for (const char* name : {"instruments.dat", "colours.dat"})
            writeFileBytes(config + name, "damaged");
        Outside outside;
        Program program(outside.output, outside.input, outside.prompt, base.path());
        ProgramOptions options;
        options.baseDir = base.path();
        QVERIFY(program.start(options));
        const QString kept = ": the built-in default replaces it and the damaged file is kept as ";
        const QString colours = QString::fromStdString(config + "colours.dat");
        QCOMPARE(outside.prompt.messageCount, 2);
        QCOMPARE(QString::fromStdString(outside.prompt.lastText), "Could not read " + colours + kept + colours + ".damaged");
        QCOMPARE(readFileBytes(config + "instruments.dat.damaged"), std::string("damaged"));
        QCOMPARE(readFileBytes(config + "colours.dat.damaged"), std::string("damaged"));
        QCOMPARE(program.app().instruments.size(), 4);
    }
};

KORAMUND_UI_TEST_MAIN(ProgramTest)
#include "program_test.moc"
#include "support/ScriptedPrompt.h"
