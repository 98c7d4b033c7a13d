/*
 * Lets the user sound one MIDI note at a time from a grid of buttons. chooseNote silences the
 * previous note, records the new one as both sounding and current, and starts it; stopNote ends
 * the sound but keeps the current note in the shared memory. That memory also holds the patch, so
 * activate reloads both from it.
 */
#include "customise/NoteSelector.h"

#include "customise/BuddyLabel.h"
#include "customise/CustomiseMemory.h"
#include "customise/NoteButton.h"
#include "customise/PlainButton.h"
#include "music/MidiNoteCaption.h"
#include "sound/ports/MidiOutput.h"
#include "sound/ports/MidiPatchNames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoteSelector::NoteSelector(MidiOutput& midi, CustomiseMemory& memory, QWidget* parent)
    : QWidget(parent),
      midi_(midi),
      memory_(memory),
      a440_(plainButton("&A 440", this)),
      middleC_(plainButton("&Middle 'C'", this)),
      lowE_(plainButton("&Guitar Low 'E'", this)),
      names_(plainButton("&Names", this)),
      stop_(plainButton("&Stop Note", this)),
      patch_(new QComboBox(this))
{
    // Filled and set before the signal is connected: the first addItem makes index 0 current,
    // which would otherwise overwrite the remembered patch.
    for (int program = 0; program < MidiPatchCount; ++program)
        patch_->addItem(MidiPatchNames[program]);
    patch_->setCurrentIndex(memory_.patch);
    connect(patch_, &QComboBox::currentIndexChanged, this, [this](int patch) { memory_.patch = patch; });

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int note = 0; note < NoteCount; ++note) {
        auto* button = new NoteButton(note, this);
        button->setFont(patch_->font());
        button->setText(QString::fromStdString(midiNoteCaption(note, false)));
        connect(button, &NoteButton::clicked, this, [this, note] { chooseNote(note); });
        // One octave per row: note 69 lands in row 5, column 9, and the last row holds only notes
        // 120 to 127.
        grid->addWidget(button, note / 12, note % 12);
        buttons_[note] = button;
    }

    names_->setCheckable(true);
    connect(names_, &QPushButton::toggled, this, &NoteSelector::showNames);
    connect(a440_, &QPushButton::clicked, this, [this] { chooseNote(69); });
    connect(middleC_, &QPushButton::clicked, this, [this] { chooseNote(60); });
    connect(lowE_, &QPushButton::clicked, this, [this] { chooseNote(40); });
    connect(stop_, &QPushButton::clicked, this, &NoteSelector::stopNote);

    auto* shortcuts = new QHBoxLayout;
    shortcuts->addWidget(a440_);
    shortcuts->addWidget(middleC_);
    shortcuts->addWidget(lowE_);
    shortcuts->addStretch(1);
    shortcuts->addWidget(names_);
    shortcuts->addWidget(stop_);
    auto* patchRow = new QHBoxLayout;
    patchRow->addStretch(1);
    patchRow->addWidget(buddyLabel("MIDI Patch", patch_, this));
    patchRow->addWidget(patch_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(shortcuts);
    layout->addLayout(patchRow);
}

NoteSelector::~NoteSelector()
{
    // A held note would otherwise sound on after the page is gone, so the MIDI output must outlive
    // this widget.
    stopNote();
}

void NoteSelector::chooseNote(int note)
{
    // The Note Off must go out before sounding_ and soundingPatch_ change, since sound reads both.
    if (sounding_ >= 0)
        sound(false);
    // The current note can be highlighted without sounding, after activate, so this does not
    // depend on sounding_.
    if (memory_.currentNote >= 0)
        buttons_[memory_.currentNote]->setHighlighted(false);
    sounding_ = memory_.currentNote = note;
    soundingPatch_ = memory_.patch;
    buttons_[note]->setHighlighted(true);
    sound(true);
}

void NoteSelector::stopNote()
{
    if (sounding_ < 0)
        return;
    sound(false);
    // sounding_ is still needed here and by the Note Off above, so it is cleared last.
    buttons_[sounding_]->setHighlighted(false);
    sounding_ = -1;
}

void NoteSelector::activate()
{
    // The instrument page may have shown another instrument's patch.
    {
        QSignalBlocker quiet(patch_);
        patch_->setCurrentIndex(memory_.patch);
    }
    if (memory_.currentNote >= 0)
        buttons_[memory_.currentNote]->setHighlighted(true);
}

void NoteSelector::sound(bool on)
{
    // Needs sounding_ to be a real note; callers check or set it first.
    midi_.sendNote({soundingPatch_, Channel, sounding_, Velocity, on});
}

void NoteSelector::deactivate()
{
    stopNote();
}

void NoteSelector::showNames(bool on)
{
    for (NoteButton* button : buttons_)
        button->setText(QString::fromStdString(midiNoteCaption(button->note(), on)));
}
