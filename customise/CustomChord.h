#pragma once

#include "customise/ToneEditorPage.h"
#include "music/ChordSet.h"
#include "music/ToneSteps.h"

class FretboardDoc;
class QPushButton;
class RecordEdits;

// The "Chords" page: lists the chord definitions and adds, changes,
// deletes and reorders them. A chord's tones are chosen with the tone
// buttons, those above the octave with the buttons of "N+"; nothing
// changes until "&Add" or "&Modify". "Add &Missing" appends the built-in
// chords the list lacks by name.
class CustomChord : public ToneEditorPage {
    Q_OBJECT
public:
    CustomChord(CustomiseDialog& dialog, FretboardDoc& doc, QWidget* parent = nullptr);

    QLineEdit& symbolEdit() const { return *symbol_; }
    QPushButton* addMissingButton() const { return addMissing_; }

private:
    CustomChord(CustomiseDialog& dialog, FretboardDoc& doc, QLineEdit* symbol, QWidget* parent);

    int entryCount() const override;
    std::vector<QStringList> rowTexts(int first, int count) const override;
    QStringList textsOf(const ChordDef& record) const;
    void showEntry(int row) override;
    bool appendEntry() override;
    bool rewriteEntry(int row) override;
    bool removeEntry(int row) override;
    void moveEntry(int row, int step) override;
    // The chord the controls describe.
    void readEntry(ChordDef& chord) const;

    // The buttons show the octave the "Tones" choice names; the other one
    // waits here.
    void followChoice(int choice);
    ChordTones chosenTones() const;
    void showTones(const ChordTones& tones);
    void addMissing();

    const ChordSet& chords_;
    RecordEdits& edits_;
    QLineEdit* symbol_;
    QPushButton* addMissing_;
    ToneMask otherOctave_{};
    bool extensionsShown_ = false;
};
