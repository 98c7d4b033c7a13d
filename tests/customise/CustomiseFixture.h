#pragma once

#include "config/FretboardApp.h"
#include "config/Prompt.h"
#include "customise/CustomiseDialog.h"
#include "customise/CustomiseHost.h"
#include "fretboard/FretboardDoc.h"
#include "sound/ports/MidiOutput.h"
#include "support/ScriptedPort.h"
#include "sound/player/SteadyClock.h"
#include "support/ModalDialog.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Answers every question with `answer` (the questions with Cancel with
// `threeWay` when it is set) and keeps what was asked and said.
struct RecordingPrompt : Prompt {
    bool answer = true;
    std::optional<Answer> threeWay;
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
    Answer askYesNoCancel(const std::string& title, const std::string& text) override
    {
        questions.emplace_back(title, text);
        return threeWay.value_or(answer ? Answer::Yes : Answer::No);
    }
    Answer askSaveDiscardCancel(const std::string& title, const std::string& text) override
    {
        questions.emplace_back(title, "[Save, Discard, Cancel] " + text);
        return threeWay.value_or(answer ? Answer::Yes : Answer::No);
    }
};

// The main window as the dialogs see it: keeps every request.
struct RecordingHost : CustomiseHost {
    std::vector<CustomiseRequest> requests;
    std::vector<std::string> devices;
    std::vector<std::string> statuses;
    std::vector<std::string> inputNames{"Keyboard", "Guitar Synth"};
    std::string input;
    int stops = 0;
    int redraws = 0;

    void customiseRequest(CustomiseRequest request) override { requests.push_back(request); }
    void stopPlayer() override { ++stops; }
    void redrawBoard() override { ++redraws; }
    void selectDevice(const std::string& name) override { devices.push_back(name); }
    void showStatus(const std::string& text) override { statuses.push_back(text); }
    std::vector<std::string> midiInputNames() override { return inputNames; }
    std::string midiInput() override { return input; }
    void selectMidiInput(const std::string& name) override { input = name; }
};

// What the document tells the main window of the editors' changes.
struct RecordingListener : DocumentListener {
    std::vector<DocumentChange> changes;
    int stops = 0;

    void documentChanged(const DocumentChange& change) override { changes.push_back(change); }
    void stopPlayer() override { ++stops; }
};

// The built-in data in a fresh base folder with its document, the customise
// dialog on it, MIDI going to a recording port with two outputs.
struct CustomiseFixture {
    TempDir dir;
    RecordingPrompt prompt;
    SteadyClock clock;
    ScriptedPort port{clock, {"Built-in Synthesizer", "Midi Through Port-0"}};
    MidiOutput midi{port};
    FretboardApp app;
    FretboardDoc doc{app};
    RecordingListener listener;
    RecordingHost host;
    CustomiseDialog dialog{CustomiseData::of(doc, app.editableData(), midi), host, prompt};

    CustomiseFixture();

    // Whether the document told one change since the last question, and it
    // built that list again.
    bool toldOnce(unsigned list)
    {
        const bool once = listener.changes.size() == 1 && listener.changes.front().has(list);
        listener.changes.clear();
        return once;
    }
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
