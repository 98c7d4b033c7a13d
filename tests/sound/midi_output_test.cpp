/*
 * Checks the MIDI message encoding, the patch names and how MidiOutput drives a port: when it
 * opens and closes the device, which program changes it sends ahead of notes, and how it keeps a
 * choice and reports a failed opening. Choosing a device only records the choice; the first note
 * or openDevice opens it, and choosing again closes it and forgets both programs and failure. Most
 * tests send notes through a scripted port and compare the recorded message words, the open and
 * close counts and the collected error texts.
 */
#include "config/FretboardApp.h"
#include "sound/ports/MidiOutput.h"
#include "sound/ports/MidiPatchNames.h"
#include "sound/ports/MidiPort.h"
#include "support/ScriptedPort.h"
#include "sound/player/SteadyClock.h"
#include "support/TempDir.h"
#include "support/ScriptedPrompt.h"

#include <cstring>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

std::vector<std::uint32_t> words(const RecordingPort& port)
{
    std::vector<std::uint32_t> out;
    for (const TimedMessage& m : port.messages())
        out.push_back(m.message.word());
    return out;
}

// The members are built in this order because the port needs the clock and the output needs the
// port. The error handler keeps a pointer to this object, so it must stay where it was made.
struct Output {
    SteadyClock clock;
    ScriptedPort port{clock, {"Synth A", "Synth B", "Synth C"}};
    MidiOutput midi{port};
    std::vector<std::string> errors;

    Output()
    {
        midi.setOpenErrorHandler([this](const std::string& text) { errors.push_back(text); });
    }
};

} // namespace

TEST(MidiMessage, WordsAndWireLengths)
{
    struct Case {
        MidiMessage message;
        std::uint32_t word;
        int bytes;
    };
    // The word holds the status byte lowest, then the two data bytes: Note On for channel 12 is
    // 0x90 + 12 = 0x9C, note 64 is 0x40 and velocity 127 is 0x7F, together 0x007F409C. The byte
    // count is separate, since the reset's word has two bytes set but only one is sent.
    const Case cases[] = {
        {MidiMessage::programChange(0, 25), 0x000019C0, 2},
        {MidiMessage::programChange(12, 25), 0x000019CC, 2},
        {MidiMessage::programChange(3, 130), 0x000002C3, 2}, // program AND 0x7F
        {MidiMessage::noteOn(12, 64, 127), 0x007F409C, 3},
        {MidiMessage::noteOn(0, 64, 200), 0x00484090, 3}, // velocity 200 AND 0x7F = 72
        {MidiMessage::noteOff(12, 64, 1), 0x0001408C, 3},
        {MidiMessage::noteOn(17, 60, 90), 0x005A3C91, 3}, // channel AND 0x0F
        {MidiMessage::systemReset(), 0x0000FFFF, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message.word(), c.word) << std::hex << c.word;
        EXPECT_EQ(c.message.byteCount(), c.bytes) << std::hex << c.word;
    }
}

TEST(MidiOutput, NoDeviceChosenSendsAndReportsNothing)
{
    Output o;
    o.midi.enumerateDevices();
    // A note is given as program, channel, note, velocity and whether it is a Note On.
    for (int channel : {0, 1, 2})
        o.midi.sendNote({0, channel, 60, 127, true});
    EXPECT_TRUE(o.port.messages().empty());
    EXPECT_EQ(o.port.openCount(), 0);
    EXPECT_TRUE(o.errors.empty());
}

TEST(MidiOutput, OpensTheChosenDeviceOnTheFirstNoteOnly)
{
    Output o;
    o.midi.selectDevice(2);
    EXPECT_EQ(o.port.openCount(), 0);
    o.midi.sendNote({0, 0, 60, 127, true});
    o.midi.sendNote({0, 0, 60, 1, false});
    EXPECT_EQ(o.port.openCount(), 1);
    // Choices count from 1, because 0 means no device, while the port counts from 0: choice 2
    // opens index 1.
    EXPECT_EQ(o.port.openedIndex(), 1);
}

TEST(MidiOutput, ProgramChangeOnlyWhenTheChannelsProgramDiffers)
{
    Output o;
    o.midi.selectDevice(1);
    o.midi.sendNote({25, 12, 64, 127, true});  // first note on the channel: program first
    o.midi.sendNote({25, 12, 65, 200, true});  // same program: the note alone
    o.midi.sendNote({25, 5, 40, 127, true});   // another channel has its own memory
    o.midi.sendNote({33, 12, 64, 1, false});   // a note in another program brings its own, a Note Off too
    // Program 25 is 0x19 and program 33 is 0x21. Seven words for four notes: three of them needed
    // a program change, on channel 12, on channel 5 and on channel 12 again.
    EXPECT_EQ(words(o.port), (std::vector<std::uint32_t>{0x19CC, 0x7F409C, 0x48419C, 0x19C5, 0x7F2895,
                                                         0x21CC, 0x01408C}));
}

TEST(MidiOutput, ChoosingADeviceAgainForgetsEveryChannelsProgram)
{
    Output o;
    o.midi.selectDevice(1);
    o.midi.sendNote({25, 0, 64, 127, true});
    o.midi.sendNote({25, 1, 64, 127, true});
    // The same number again still counts as a new choice: the device is closed and both channels
    // need their program once more.
    o.midi.selectDevice(1);
    EXPECT_EQ(o.port.closeCount(), 1);
    // Drops the recorded messages only; the open count below still includes the first opening.
    o.port.clear();
    o.midi.sendNote({25, 0, 64, 127, true});
    o.midi.sendNote({25, 1, 64, 127, true});
    EXPECT_EQ(words(o.port), (std::vector<std::uint32_t>{0x19C0, 0x7F4090, 0x19C1, 0x7F4091}));
    EXPECT_EQ(o.port.openCount(), 2);
}

TEST(MidiOutput, ResetSendsTheResetWordAndForgetsThePrograms)
{
    Output o;
    o.midi.selectDevice(1);
    o.midi.resetDevice(); // not open yet: nowhere to send it
    EXPECT_TRUE(o.port.messages().empty());

    o.midi.sendNote({25, 0, 64, 127, true});
    o.midi.sendNote({25, 5, 40, 127, true});
    o.port.clear();
    o.midi.resetDevice();
    EXPECT_EQ(words(o.port), (std::vector<std::uint32_t>{0x0000FFFF}));
    // The reset set every channel back to the device's first program.
    o.port.clear();
    // The program was 25 before the reset as well, so the repeated 0x19C0 shows that the memory
    // was cleared. On channel 5 only the first of the two notes brings the program.
    o.midi.sendNote({25, 0, 64, 1, false});
    o.midi.sendNote({25, 5, 40, 127, true});
    o.midi.sendNote({25, 5, 41, 127, true});
    EXPECT_EQ(words(o.port), (std::vector<std::uint32_t>{0x19C0, 0x014080, 0x19C5, 0x7F2895, 0x7F2995}));
    EXPECT_EQ(o.port.openCount(), 1); // the device stays open
}

TEST(MidiOutput, OpenDeviceOpensTheChoiceBeforeTheFirstNote)
{
    Output o;
    EXPECT_FALSE(o.midi.openDevice()); // nothing chosen
    EXPECT_EQ(o.port.openCount(), 0);

    o.midi.selectDevice(3);
    EXPECT_TRUE(o.midi.openDevice());
    EXPECT_EQ(o.port.openedIndex(), 2);
    EXPECT_TRUE(o.midi.openDevice()); // already open
    o.midi.sendNote({0, 0, 60, 127, true});
    EXPECT_EQ(o.port.openCount(), 1);
    // Program 0 is sent too: a channel not yet used has no known program, rather than program 0.
    EXPECT_EQ(words(o.port), (std::vector<std::uint32_t>{0x00C0, 0x7F3C90}));

    // A failure reports nothing: the next note reports it.
    o.midi.selectDevice(1);
    // Set after the choice, as it is the opening that fails and not the choosing.
    o.port.setOpenFails(true);
    EXPECT_FALSE(o.midi.openDevice());
    EXPECT_TRUE(o.errors.empty());
    o.midi.sendNote({0, 0, 60, 127, true});
    // The report joins the chosen name and the port's own reason.
    EXPECT_EQ(o.errors, (std::vector<std::string>{"Error opening MIDI device \"Synth A\": port gone"}));
}

TEST(MidiOutput, AFailedOpeningIsReportedOnceAndSilencesTheNotesUntilTheNextChoice)
{
    struct Case {
        const char* what;
        int choice;
        bool openFails;
        const char* report;
    };
    const Case cases[] = {
        {"a device that refuses", 2, true, "Error opening MIDI device \"Synth B\": port gone"},
        {"a choice beyond the three devices", 5, false, "Error opening MIDI device \"5\": not connected"},
    };
    for (const Case& c : cases) {
        Output o;
        o.midi.selectDevice(c.choice);
        o.port.setOpenFails(c.openFails);
        // deliverNote only answers what happened; sendNote is the one that also reports.
        EXPECT_EQ(o.midi.deliverNote({0, 0, 64, 127, true}), MidiOutput::Delivery::OpenFailed) << c.what;
        EXPECT_TRUE(o.errors.empty()) << c.what << ": delivering does not report";
        // Twelve notes, yet one report: the first note makes it and the others stay silent.
        for (int note = 40; note < 52; ++note)
            o.midi.sendNote({0, 0, note, 127, true});
        // The port would open from here on, so the answers that follow come from the remembered
        // failure.
        o.port.setOpenFails(false);
        EXPECT_EQ(o.midi.deliverNote({0, 0, 64, 127, true}), MidiOutput::Delivery::OpenFailed) << c.what;
        EXPECT_FALSE(o.midi.openDevice()) << c.what << ": not tried again";
        // The failure has been reported by sendNote already, so this adds nothing to the list.
        o.midi.reportOpenError();
        EXPECT_EQ(o.errors, std::vector<std::string>{c.report}) << c.what;
        EXPECT_TRUE(o.port.messages().empty()) << c.what;
        // A refused opening does not raise the port's count, so 0 holds for both cases.
        EXPECT_EQ(o.port.openCount(), 0) << c.what;

        // Chosen again, the device is tried again.
        o.midi.selectDevice(1);
        EXPECT_EQ(o.midi.deliverNote({0, 0, 64, 127, true}), MidiOutput::Delivery::Sent) << c.what;
        EXPECT_EQ(words(o.port), (std::vector<std::uint32_t>{0x00C0, 0x7F4090})) << c.what;
    }
}

TEST(MidiOutput, TheChoiceIsKeptByItsNameWhereverTheListingHasIt)
{
    Output o;
    // No listing was asked for beforehand: selectDevice looks up the names itself.
    o.midi.selectDevice(2);
    EXPECT_EQ(o.midi.selectedName(), "Synth B");
    // A port listed ahead of the chosen one does not make it another device.
    o.port.setNames({"New Port", "Synth A", "Synth B", "Synth C"});
    o.midi.enumerateDevices();
    // The number follows the name: Synth B moves from place 2 to place 3, which is port index 2.
    EXPECT_EQ(o.midi.selectedDevice(), 3);
    o.midi.sendNote({0, 0, 60, 127, true});
    EXPECT_EQ(o.port.openedIndex(), 2);

    o.midi.selectNamedDevice("Synth C");
    EXPECT_EQ(o.midi.selectedDevice(), 4);
    EXPECT_TRUE(o.midi.openDevice());
    EXPECT_EQ(o.port.openedIndex(), 3);

    // A name the listing lacks stays chosen, beyond the listing, and does
    // not open another device.
    o.midi.selectNamedDevice("Synth D");
    // One past the four listed names.
    EXPECT_EQ(o.midi.selectedDevice(), 5);
    EXPECT_EQ(o.midi.selectedName(), "Synth D");
    o.midi.sendNote({0, 0, 60, 127, true});
    EXPECT_EQ(o.errors, std::vector<std::string>{"Error opening MIDI device \"Synth D\": not connected"});
    // The two openings are Synth B and Synth C; the missing name added none.
    EXPECT_EQ(o.port.openCount(), 2);

    o.midi.selectNamedDevice("");
    EXPECT_EQ(o.midi.selectedDevice(), 0);
    // Having no device is an answer of its own, apart from a failed opening, and raises no error.
    EXPECT_EQ(o.midi.deliverNote({0, 0, 60, 127, true}), MidiOutput::Delivery::NoDevice);
}

TEST(MidiOutput, ListsTheDevicesOfItsPort)
{
    Output o;
    EXPECT_TRUE(o.midi.enumerateDevices());
    EXPECT_EQ(o.midi.deviceNames(), (std::vector<std::string>{"Synth A", "Synth B", "Synth C"}));

    o.port.setNames({});
    // The count drops to 0 without a call to enumerateDevices, so choosing lists the devices
    // again.
    EXPECT_FALSE(o.midi.selectDevice(0));
    EXPECT_EQ(o.midi.deviceCount(), 0);
}

TEST(MidiOutput, StartUpListsTheDevicesAndChoosesNone)
{
    TempDir dir;
    FretboardApp app;
    ScriptedPrompt prompt;
    SteadyClock clock;
    ScriptedPort port{clock, {"Synth A"}};
    MidiOutput midi(port);
    // The listing is made by the callback that start runs; it must leave the choice at 0.
    ASSERT_TRUE(app.start(Folders::fromBase(dir.path()), prompt, [&] { midi.enumerateDevices(); }));
    EXPECT_EQ(midi.deviceNames(), (std::vector<std::string>{"Synth A"}));
    EXPECT_EQ(midi.selectedDevice(), 0);
}

namespace {

// Keeps the order of the opens and closes a MidiOutput asks of its port.
struct CallLogPort : MidiPort {
    std::vector<std::string> calls;

    std::vector<std::string> outputNames() override { return {"Synth A", "Synth B"}; }
    std::string open(int index) override
    {
        calls.push_back("open " + std::to_string(index));
        return {};
    }
    // Messages are dropped, since only the order of opens and closes is compared.
    void send(const MidiMessage&) override {}
    void close() override { calls.push_back("close"); }
};

} // namespace

TEST(MidiOutput, ChoosingADeviceAgainClosesTheOpenOneBeforeTheNextOpens)
{
    CallLogPort port;
    {
        // The inner scope ends the output while the port lives on, so a close made by the
        // destructor would show in the log.
        MidiOutput midi(port);
        midi.selectDevice(1);
        midi.selectDevice(2); // nothing open yet: nothing to close
        EXPECT_EQ(port.calls, std::vector<std::string>{});
        midi.sendNote({0, 0, 60, 127, true});
        midi.selectDevice(1);
        midi.selectDevice(1); // closed already
        midi.sendNote({0, 0, 60, 127, true});
        midi.selectDevice(0);
        midi.sendNote({0, 0, 60, 127, true}); // no device: nothing opens
        // Choice 2 opens index 1, choice 1 closes it, and its repeat logs nothing. The next note
        // opens index 0, which choice 0 closes.
        EXPECT_EQ(port.calls, (std::vector<std::string>{"open 1", "close", "open 0", "close"}));
    }
    // Nothing was open when the output went.
    EXPECT_EQ(port.calls.size(), 4u);

    CallLogPort left;
    {
        MidiOutput midi(left);
        midi.selectDevice(2);
        midi.sendNote({0, 0, 60, 127, true});
    }
    // The close comes from the destructor, as the device was still open when the scope ended.
    EXPECT_EQ(left.calls, (std::vector<std::string>{"open 1", "close"}));
}

TEST(MidiPatchNames, HoldsTheGeneralMidiNamesThenAnEmptyEnd)
{
    EXPECT_STREQ(MidiPatchNames[0], "Acoustic Grand Piano");
    EXPECT_STREQ(MidiPatchNames[25], "Acoustic Guitar (steel)");
    EXPECT_STREQ(MidiPatchNames[80], "Lead 1(square)");
    EXPECT_STREQ(MidiPatchNames[119], "Reverse Cymba");
    EXPECT_STREQ(MidiPatchNames[127], "Gunshot");
    EXPECT_STREQ(MidiPatchNames[128], "");
    // The empty entry at 128 is not part of MidiPatchCount: a larger count would fail here.
    for (int i = 0; i < MidiPatchCount; ++i)
        EXPECT_GT(std::strlen(MidiPatchNames[static_cast<std::size_t>(i)]), 0u) << i;
}
