/*
 * Connects the customise dialogs to the rest of the program. The dialogs call back through the
 * CustomiseHost methods, which pass each request on to the document, frame, player or note input.
 * Choosing a device is the one with an answer that comes separately: selectDevice counts an
 * opening and marks the frame busy, and deviceReady counts it off when the ready signal arrives.
 */
#include "ui/frame/CustomiseLink.h"

#include "customise/CustomColor.h"
#include "customise/CustomiseDialog.h"
#include "fretboard/FretboardDoc.h"
#include "sound/ports/MidiOutput.h"
#include "sound/player/NotePlayer.h"
#include "ui/DeviceChoice.h"
#include "ui/frame/MainFrame.h"
#include "ui/NoteInput.h"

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
      dialog_(std::make_unique<CustomiseDialog>(CustomiseData::of(doc, data, midi), *this, prompt,
                                                &frame))
{
    // The link is not a QObject, so the frame serves as context and the connection ends with it.
    QObject::connect(&devices_, &DeviceChoice::ready, &frame_,
                     [this](int choice, bool opened) { deviceReady(choice, opened); });
}

// Defined here, where both dialog classes are complete, as unique_ptr needs to delete them.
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
    // The board is painted again once the dialog's run returns.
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
        // Only Scales mode has a spelling to redo; in other modes the request does nothing.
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

void CustomiseLink::selectDevice(const std::string& name)
{
    // The built-in synthesizer loads its SoundFont while it opens: the
    // window says so until it is done, and the next note is then on time.
    if (!name.empty())
        showStatus("Opening " + name + " ...");
    frame_.busy(true);
    // Counted before chooseNamed, so that a ready signal sent from within that call is already
    // expected.
    ++openings_;
    devices_.chooseNamed(name);
}

void CustomiseLink::deviceReady(int choice, bool opened)
{
    // The stored choice that the program makes at start-up and after a
    // restore ends here too, with nothing of this link's to undo.
    if (openings_ == 0)
        return;
    frame_.busy(false);
    // With two choices pending, the first answer takes the count from 2 to 1 and stops here; the
    // second reaches 0, resets the status and may report its failure. A failure of the earlier one
    // is not reported.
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
