#pragma once

#include <QWidget>

#include <array>

class MidiOutput;
class NoteButton;
class QComboBox;
class QPushButton;
struct CustomiseMemory;

// The "MIDI Notes" page: all 128 MIDI notes as buttons. A click sounds the
// note on the chosen patch until another note is chosen or it is stopped,
// and makes it the current note, which the tuning page can take over. A
// note keeps the patch it was chosen with: a patch chosen while it sounds
// is the next note's.
class NoteSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int NoteCount = 128;
    static constexpr int Velocity = 127;
    static constexpr int Channel = 0;

    NoteSelector(MidiOutput& midi, CustomiseMemory& memory, QWidget* parent = nullptr);
    ~NoteSelector() override;

    // Shown: the current note is highlighted, not sounded, and the patch
    // list shows the current program.
    void activate();
    // Left: a sounding note is silenced.
    void deactivate();

    void chooseNote(int note);
    void stopNote();
    int soundingNote() const { return sounding_; }

    NoteButton* noteButton(int note) const { return buttons_[note]; }
    QPushButton* namesButton() const { return names_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* a440Button() const { return a440_; }
    QPushButton* middleCButton() const { return middleC_; }
    QPushButton* lowEButton() const { return lowE_; }
    QComboBox& patchList() const { return *patch_; }

private:
    void showNames(bool on);
    // Note On or Off of the sounding note, in the patch it was chosen with.
    void sound(bool on);

    MidiOutput& midi_;
    CustomiseMemory& memory_;
    std::array<NoteButton*, NoteCount> buttons_;
    QPushButton* a440_;
    QPushButton* middleC_;
    QPushButton* lowE_;
    QPushButton* names_;
    QPushButton* stop_;
    QComboBox* patch_;
    int sounding_ = -1;
    int soundingPatch_ = 0;
};
