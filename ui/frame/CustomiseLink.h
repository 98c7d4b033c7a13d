#pragma once

#include "config/FretboardApp.h"
#include "customise/CustomiseHost.h"

#include <memory>

class CustomColor;
class CustomiseDialog;
class DeviceChoice;
class FretboardDoc;
class MainFrame;
class MidiOutput;
class NoteInput;
class NotePlayer;
class Prompt;

// The main window's side of the customise dialog and the colour dialog:
// opens them and turns their refresh requests into the document's intents
// and the frame's own refreshes. The editors change the records through the
// document's edits, which the frame hears of as of every other change.
class CustomiseLink : public CustomiseHost {
public:
    CustomiseLink(MainFrame& frame, FretboardDoc& doc, EditableData data, NotePlayer& player,
                  MidiOutput& midi, DeviceChoice& devices, NoteInput& input, Prompt& prompt);
    ~CustomiseLink() override;

    // Runs the customise dialog of that kind; returns when it closes.
    void open(CustomiseKind kind);
    // The "Colou&rs..." command.
    void openColours();

    CustomiseDialog& dialog() { return *dialog_; }
    // Made when first asked for: its colour picker is a sixth of the work
    // of a start.
    CustomColor& colourDialog();

private:
    void customiseRequest(CustomiseRequest request) override;
    void stopPlayer() override;
    void redrawBoard() override;
    void selectDevice(const std::string& name) override;
    void showStatus(const std::string& text) override;
    std::vector<std::string> midiInputNames() override;
    std::string midiInput() override;
    void selectMidiInput(const std::string& name) override;
    void deviceReady(int choice, bool opened);

    MainFrame& frame_;
    FretboardDoc& doc_;
    NotePlayer& player_;
    MidiOutput& midi_;
    DeviceChoice& devices_;
    NoteInput& input_;
    ColourTable& colours_;
    std::unique_ptr<CustomiseDialog> dialog_;
    std::unique_ptr<CustomColor> colourDialog_;
    // Choices made on the Preferences page whose opening has not ended.
    int openings_ = 0;
};
