#pragma once

#include "config/FretboardApp.h"
#include "config/Prompt.h"
#include "customise/CustomiseDialog.h"
#include "customise/CustomiseHost.h"
#include "sound/ports/MidiOutput.h"
#include "sound/ports/RecordingPort.h"
#include "sound/player/SteadyClock.h"
#include "support/ModalDialog.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include <string>
#include <utility>
#include <vector>

// Answers every question with `answer` and keeps what was asked and said.
struct RecordingPrompt : Prompt {
    bool answer = true;
    std::vector<std::pair<std::string, std::string>> questions;
    std::vector<std::pair<std::string, std::string>> messages;

    void message(const std::string& title, const std::string& text, Icon) override
    {
        messages.emplace_back(title, text);
    }
    bool askYesNo(const std::string& title, const std::string& text) override
    {
        questions.emplace_back(title, text);
        return answer;
    }
};

// The main window as the dialogs see it: keeps every request.
struct RecordingHost : CustomiseHost {
    std::vector<CustomiseRequest> requests;
    std::vector<const void*> released;
    std::vector<CustomiseKind> removedKinds;
    std::vector<CustomiseKind> changed;
    std::vector<int> devices;
    std::vector<std::string> statuses;
    std::vector<std::string> inputNames{"Keyboard", "Guitar Synth"};
    std::string input;
    int stops = 0;
    int redraws = 0;

    void customiseRequest(CustomiseRequest request) override { requests.push_back(request); }
    void stopPlayer() override { ++stops; }
    void redrawBoard() override { ++redraws; }
    void removing(const InstrumentDef& record) override { removing(&record); }
    void removing(const TuningDef& record) override { removing(&record); }
    void removing(const ScaleDef& record) override { removing(&record); }
    void removing(const ChordDef& record) override { removing(&record); }
    void removed(CustomiseKind kind) override { removedKinds.push_back(kind); }
    // Each removal is told before (the record) and after (its kind).
    void removing(const void* record)
    {
        if (removedKinds.size() != released.size())
            released.push_back(nullptr);
        released.push_back(record);
    }
    void recordsChanged(CustomiseKind kind) override { changed.push_back(kind); }
    void selectDevice(int device) override { devices.push_back(device); }
    void showStatus(const std::string& text) override { statuses.push_back(text); }
    std::vector<std::string> midiInputNames() override { return inputNames; }
    std::string midiInput() override { return input; }
    void selectMidiInput(const std::string& name) override { input = name; }
};

// The built-in data in a fresh base folder, the customise dialog on it,
// MIDI going to a recording port with two outputs.
struct CustomiseFixture {
    TempDir dir;
    RecordingPrompt prompt;
    SteadyClock clock;
    RecordingPort port{clock, {"Built-in Synthesizer", "Midi Through Port-0"}};
    MidiOutput midi{port};
    FretboardApp app;
    RecordingHost host;
    CustomiseDialog dialog{{app.instruments, app.scales, app.chords, app.preferences, midi}, host,
                           prompt};

    CustomiseFixture();

    // Prepares the kind and shows the dialog without a modal loop.
    void open(CustomiseKind kind);
    // Starts the program again on the same folder: what a restart would see.
    void restart(FretboardApp& fresh) const;
};

// Clicks a button as the user would.
void click(QAbstractButton* button);

// A Qt Test main whose settings live in a fresh folder.
int runCustomiseTest(int argc, char** argv, QObject& test);

#define KORAMUND_CUSTOMISE_TEST_MAIN(TestClass)                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return runCustomiseTest(argc, argv, test);                                                 \
    }
