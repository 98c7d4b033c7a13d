#include "ui/NoteInput.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayedNote.h"
#include "sound/ports/MidiOutput.h"
#include "ui/search/SearchDlg.h"

#include <QSettings>
#include <QWidget>

namespace {

constexpr const char* InputKey = "MidiInput";

bool isNoteOn(const MidiMessage& message)
{
    return message.kind() == 0x90 && message.data2 > 0;
}

bool isNote(const MidiMessage& message)
{
    return message.kind() == 0x90 || message.kind() == 0x80;
}

} // namespace

NoteInput::NoteInput(MidiInPort& port, FretboardDoc& doc, MidiOutput& midi, QSettings& settings,
                     QWidget& window, std::function<void(const std::string&)> report)
    : QObject(&window),
      port_(port),
      doc_(doc),
      midi_(midi),
      settings_(settings),
      window_(window),
      report_(std::move(report))
{
    check_.setInterval(CheckInterval);
    connect(&check_, &QTimer::timeout, this, &NoteInput::checkConnected);
}

// The port is closed first: after that nothing can be posted to this object,
// and what was posted before is dropped with it.
NoteInput::~NoteInput()
{
    port_.close();
}

std::vector<std::string> NoteInput::inputNames()
{
    return port_.inputNames();
}

std::string NoteInput::chosen() const
{
    return settings_.value(InputKey).toString().toStdString();
}

void NoteInput::choose(const std::string& name)
{
    settings_.setValue(InputKey, QString::fromStdString(name));
    openChosen();
}

void NoteInput::openChosen()
{
    check_.stop();
    port_.close();
    open_.clear();
    const std::string name = chosen();
    if (name.empty())
        return;
    const bool opened = port_.open(name, [this](const MidiMessage& message) {
        QMetaObject::invokeMethod(this, [this, message] { take(message); }, Qt::QueuedConnection);
    });
    if (!opened) {
        report_("Cannot open the MIDI input " + name);
        return;
    }
    open_ = name;
    check_.start();
}

void NoteInput::take(const MidiMessage& message)
{
    if (!isNote(message))
        return;
    echo(message);
    if (!isNoteOn(message))
        return;
    takePlayedNote(doc_, message.data1);
    if (auto* search = window_.findChild<SearchDlg*>())
        search->startSearch();
}

void NoteInput::echo(const MidiMessage& message)
{
    const int device = midi_.selectedDevice();
    if (device <= 0)
        return;
    // An output that is the input itself (a through port) would send every
    // note round again.
    const std::vector<std::string> outputs = midi_.deviceNames();
    if (device <= int(outputs.size()) && outputs[std::size_t(device - 1)] == open_)
        return;
    const InstrumentDef* instrument = doc_.currentInstrument();
    // Without a report: a device that fails to open would otherwise ask
    // for a message box at every note played.
    midi_.deliverNote({instrument ? instrument->midiProgram : 0, EchoChannel, message.data1, message.data2,
                       isNoteOn(message)});
}

void NoteInput::checkConnected()
{
    if (port_.connected())
        return;
    check_.stop();
    port_.close();
    report_("The MIDI input " + open_ + " was disconnected");
    open_.clear();
}
