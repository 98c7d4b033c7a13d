#pragma once

#include "customise/ToneEditorPage.h"
#include "music/ToneSteps.h"

class ChordsFile;
class QPushButton;

// The "Chords" page: lists the chord definitions and adds, changes,
// deletes and reorders them. A chord's tones are chosen with the tone
// buttons, those above the octave with the buttons of "N+"; nothing
// changes until "&Add" or "&Modify". "Add &Missing" appends the built-in
// chords the list lacks by name.
class CustomChord : public ToneEditorPage {
    Q_OBJECT
public:
    CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QWidget* parent = nullptr);

    QLineEdit& symbolEdit() const { return *symbol_; }
    QPushButton* addMissingButton() const { return addMissing_; }

private:
    CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QLineEdit* symbol, QWidget* parent);

    int entryCount() const override;
    QStringList rowTexts(int row) const override;
    void showEntry(int row) override;
    bool appendEntry() override;
    bool rewriteEntry(int row) override;
    bool removeEntry(int row) override;
    void swapWithNext(int row) override;
    void storeRowCount(int count) override;

    // The buttons show the octave the "Tones" choice names; the other one
    // waits here.
    void followChoice(int choice);
    ChordTones chosenTones() const;
    void showTones(const ChordTones& tones);
    void addMissing();

    ChordsFile& chords_;
    QLineEdit* symbol_;
    QPushButton* addMissing_;
    ToneMask otherOctave_{};
    bool extensionsShown_ = false;
};
