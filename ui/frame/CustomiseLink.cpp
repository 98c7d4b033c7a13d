#include "ui/frame/CustomiseLink.h"

#include "customise/CustomColor.h"
#include "customise/CustomiseDialog.h"
#include "fretboard/FretboardDoc.h"
#include "sound/ports/MidiOutput.h"
#include "sound/player/NotePlayer.h"
#include "ui/DeviceChoice.h"
#include "ui/frame/MainFrame.h"
#include "ui/NoteInput.h"
#include "ui/pane/LeftPane.h"

namespace {

unsigned listOf(CustomiseKind kind)
{
    switch (kind) {
    case CustomiseKind::Instruments: return DocumentChange::InstrumentList;
    case CustomiseKind::Scales: return DocumentChange::ScaleList;
    case CustomiseKind::Chords: return DocumentChange::ChordList;
    case CustomiseKind::Preferences: break;
    }
    return 0;
}

} // namespace

CustomiseLink::CustomiseLink(MainFrame& frame, FretboardDoc& doc, EditableData data,
                             NotePlayer& player, MidiOutput& midi, DeviceChoice& devices,
                             NoteInput& input, Prompt& prompt)
    : frame_(frame),
      doc_(doc),
      player_(player),
      midi_(midi),
      devices_(devices),
      input_(input),
      colours_(data.colours),
      dialog_(std::make_unique<CustomiseDialog>(
          CustomiseData{data.instruments, data.scales, data.chords, data.preferences, midi},
          *this, prompt, &frame))
{
    QObject::connect(&devices_, &DeviceChoice::ready, &frame_,
                     [this](int choice, bool opened) { deviceReady(choice, opened); });
}

CustomiseLink::~CustomiseLink() = default;

void CustomiseLink::open(CustomiseKind kind)
{
    dialog_->run(kind);
}

CustomColor& CustomiseLink::colourDialog()
{
    if (!colourDialog_)
        colourDialog_ = std::make_unique<CustomColor>(colours_, *this, &frame_);
    return *colourDialog_;
}

void CustomiseLink::openColours()
{
    colourDialog().run();
    frame_.update();
}

void CustomiseLink::customiseRequest(CustomiseRequest request)
{
    using R = CustomiseRequest;
    switch (request) {
    case R::InstrumentList: doc_.replaceData(DocumentChange::InstrumentList); break;
    case R::ScaleList: doc_.replaceData(DocumentChange::ScaleList); break;
    case R::ChordList: doc_.replaceData(DocumentChange::ChordList); break;
    case R::Respell:
        if (doc_.mode() == ModeScales)
            doc_.respellScale();
        break;
    case R::ClearMarks: doc_.clearGrid(); break;
    case R::UpdateTitle: doc_.updateTitle(); break;
    case R::PaneColours: frame_.showPaneColours(); break;
    case R::RebuildToolbars: frame_.rebuildToolbars(); break;
    }
}

void CustomiseLink::stopPlayer()
{
    player_.stopPlayer();
}

void CustomiseLink::redrawBoard()
{
    frame_.redraw();
}

void CustomiseLink::removing(const InstrumentDef& instrument)
{
    removingCurrent_ = &instrument == doc_.currentInstrument();
}

void CustomiseLink::removing(const TuningDef& tuning)
{
    removingCurrent_ = false;
    removedTuningOwner_ = &tuning == doc_.currentTuning() ? tuning.owner : nullptr;
}

void CustomiseLink::removing(const ScaleDef& scale)
{
    removingCurrent_ = &scale == doc_.currentScale();
}

void CustomiseLink::removing(const ChordDef& chord)
{
    removingCurrent_ = &chord == doc_.currentChord();
}

void CustomiseLink::removed(CustomiseKind kind)
{
    // A current record that is gone gives way to the first of its list (a
    // tuning to its instrument's first tuning); the list the control pane
    // shows is built again either way, so it holds no freed record.
    if (removingCurrent_) {
        doc_.replaceData(listOf(kind));
    } else {
        if (removedTuningOwner_)
            doc_.chooseInstrument(*removedTuningOwner_);
        LeftPane& pane = *frame_.findChild<LeftPane*>();
        switch (kind) {
        case CustomiseKind::Instruments: pane.buildInstrumentList(); break;
        case CustomiseKind::Scales: pane.buildScaleList(); break;
        case CustomiseKind::Chords: pane.buildChordList(); break;
        case CustomiseKind::Preferences: break;
        }
    }
    removingCurrent_ = false;
    removedTuningOwner_ = nullptr;
}

void CustomiseLink::recordsChanged(CustomiseKind kind)
{
    // The current record is taken anew, with every consequence: a new
    // string count, spelling or chord labels are what the board then shows.
    switch (kind) {
    case CustomiseKind::Instruments:
        if (const TuningDef* tuning = doc_.currentTuning())
            doc_.chooseTuning(*tuning);
        else if (const InstrumentDef* instrument = doc_.currentInstrument())
            doc_.chooseInstrument(*instrument);
        break;
    case CustomiseKind::Scales:
        if (const ScaleDef* scale = doc_.currentScale())
            doc_.chooseScale(*scale);
        break;
    case CustomiseKind::Chords:
        if (const ChordDef* chord = doc_.currentChord())
            doc_.chooseChord(*chord);
        break;
    case CustomiseKind::Preferences: break;
    }
}

void CustomiseLink::selectDevice(int device)
{
    // The built-in synthesizer loads its SoundFont while it opens: the
    // window says so until it is done, and the next note is then on time.
    const std::vector<std::string> names = midi_.deviceNames();
    if (device > 0 && device <= int(names.size()))
        showStatus("Opening " + names[device - 1] + " ...");
    frame_.busy(true);
    ++openings_;
    devices_.choose(device);
}

void CustomiseLink::deviceReady(int choice, bool opened)
{
    // The stored choice that the program makes at start-up and after a
    // restore ends here too, with nothing of this link's to undo.
    if (openings_ == 0)
        return;
    frame_.busy(false);
    if (--openings_ > 0)
        return;
    showStatus("@");
    if (!opened && choice != 0)
        midi_.reportOpenError();
}

void CustomiseLink::showStatus(const std::string& text)
{
    frame_.showStatus(text);
}

std::vector<std::string> CustomiseLink::midiInputNames()
{
    return input_.inputNames();
}

std::string CustomiseLink::midiInput()
{
    return input_.chosen();
}

void CustomiseLink::selectMidiInput(const std::string& name)
{
    input_.choose(name);
}
