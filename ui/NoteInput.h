#pragma once

#include "sound/ports/MidiInPort.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class FretboardDoc;
class MidiOutput;
class QSettings;
class QWidget;

// Notes from a MIDI instrument: the input the user chose in the Preferences
// page, kept in the settings by its port name and opened at start-up. Its
// messages come on the port's own thread and are handed to the
// user-interface thread by a queued call, where each Note On is taken by
// the board as a click (takePlayedNote) and an open search window searches
// again. Every note goes on to the chosen output device, so the player
// hears the board's instrument. An input that cannot be opened, or goes
// away while open, is reported once.
class NoteInput : public QObject {
    Q_OBJECT
public:
    // The echo's channel, apart from the note player's voices.
    static constexpr int EchoChannel = 15;
    // How often the open input is looked for, in ms.
    static constexpr int CheckInterval = 1000;

    // A child of the window; the others must outlive it. The chosen input
    // is kept in `settings`. The search window is looked for among the
    // window's children; `report` shows a line in the status bar.
    NoteInput(MidiInPort& port, FretboardDoc& doc, MidiOutput& midi, QSettings& settings, QWidget& window,
              std::function<void(const std::string&)> report);
    ~NoteInput() override;

    // The inputs as they are now.
    std::vector<std::string> inputNames();
    // The chosen input's name; empty for none.
    std::string chosen() const;
    // Makes the input of that name (empty for none) the chosen one, keeps it
    // in the settings and opens it.
    void choose(const std::string& name);
    // Opens the chosen input of the settings.
    void openChosen();

private:
    void take(const MidiMessage& message);
    void echo(const MidiMessage& message);
    void checkConnected();

    MidiInPort& port_;
    FretboardDoc& doc_;
    MidiOutput& midi_;
    QSettings& settings_;
    QWidget& window_;
    std::function<void(const std::string&)> report_;
    QTimer check_;
    std::string open_; // the input open now, empty for none
};
