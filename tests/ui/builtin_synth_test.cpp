// The built-in synthesizer in the window: chosen on the Preferences page, it
// is opened (SoundFont loaded, audio started) before the page closes, and
// the very next Play Tuning sends the six notes into FluidSynth. The audio
// goes to ALSA's null device, so the test needs no sound card and is silent.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "customise/CustomPreferences.h"
#include "customise/CustomiseDialog.h"
#include "sound/synth/SynthPort.h"
#include "sound/SoundFontEnv.h"
#include "support/ModalDialog.h"

#include <QComboBox>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace {

// The built-in synthesizer behind a recorder: what the window sends it is
// kept with its time on the player's clock, and so is the end of its opening.
class RecordedSynth : public MidiPort {
public:
    explicit RecordedSynth(const PlayerClock& clock)
        : clock_(clock), recorder_(clock), synth_(TestSoundFont)
    {
    }

    std::vector<std::string> outputNames() override { return synth_.outputNames(); }
    std::string open(int index) override
    {
        std::string failure = synth_.open(index);
        std::lock_guard lock(mutex_);
        if (failure.empty())
            openedAt_ = clock_.now();
        return failure;
    }
    void send(const MidiMessage& message) override
    {
        recorder_.send(message);
        synth_.send(message);
    }
    void close() override { synth_.close(); }

    const RecordingPort& recorder() const { return recorder_; }
    std::optional<PlayerClock::TimePoint> openedAt() const
    {
        std::lock_guard lock(mutex_);
        return openedAt_;
    }

private:
    const PlayerClock& clock_;
    RecordingPort recorder_;
    SynthPort synth_;
    mutable std::mutex mutex_;
    std::optional<PlayerClock::TimePoint> openedAt_;
};

} // namespace

class BuiltinSynthTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void chosenInPreferencesItPlaysTheNextTuning();

private:
    TempDir home_;
};

void BuiltinSynthTest::initTestCase()
{
    if (!std::filesystem::exists(TestSoundFont))
        QSKIP("no test SoundFont");
    // ALSA reads ~/.asoundrc on its first use: the default device becomes
    // one that takes every sample and plays nothing.
    std::ofstream(home_.path() + ".asoundrc") << "pcm.!default { type null }\n";
    setenv("HOME", home_.path().c_str(), 1);
}

void BuiltinSynthTest::chosenInPreferencesItPlaysTheNextTuning()
{
    SteadyClock clock;
    RecordedSynth synth(clock);
    UiFixture f(synth);
    bool opened = false;
    whenModal<CustomiseDialog>([&](CustomiseDialog& dialog) {
        QComboBox& devices = dialog.preferencesPage()->deviceList();
        QCOMPARE(devices.itemText(1), QString(SynthPort::Name));
        devices.setCurrentIndex(1);
        emit devices.activated(1);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), 30000);
        opened = synth.openedAt().has_value();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    f.run(CmdPreferences);
    QVERIFY2(opened, "the built-in synthesizer did not open");
    QCOMPARE(f.statusLine().shownText(), f.statusLine().permanentText());

    const PlayerClock::TimePoint request = clock.now();
    f.run(CmdPlayTuning);
    const InstrumentDef& guitar = *f.app.instruments.first();
    QTRY_VERIFY_WITH_TIMEOUT(int(notesOn(synth.recorder()).size()) >= guitar.stringCount, 10000);
    f.player.stopPlayer();

    std::vector<int> expected;
    for (int s = guitar.stringCount - 1; s >= 0; --s)
        expected.push_back(guitar.tunings.front().stringNote[s]);
    QCOMPARE(notesOn(synth.recorder()), expected);
    // The SoundFont was loaded on the choice, not inside the first note.
    QVERIFY(*synth.openedAt() < request);
    for (const TimedMessage& m : synth.recorder().messages()) {
        if (m.message.kind() == 0x90) {
            using Ms = std::chrono::duration<double, std::milli>;
            qInfo("first Note On %.2f ms after the request (its due time)", Ms(m.time - request).count());
            break;
        }
    }
}

KORAMUND_UI_TEST_MAIN(BuiltinSynthTest)
#include "builtin_synth_test.moc"
