#pragma once

#include "customise/ToneEditorPage.h"

class ChordsFile;

// The "Chords" page: lists the chord definitions and adds, changes,
// deletes and reorders them. A chord's tones are chosen with the tone
// buttons; nothing changes until "&Add" or "&Modify".
class CustomChord : public ToneEditorPage {
    Q_OBJECT
public:
    CustomChord(CustomiseDialog& dialog, ChordsFile& chords, QWidget* parent = nullptr);

    QLineEdit& symbolEdit() const { return *symbol_; }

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

    ChordsFile& chords_;
    QLineEdit* symbol_;
};
