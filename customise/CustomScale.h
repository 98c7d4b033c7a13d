#pragma once

#include "customise/ToneEditorPage.h"
#include "music/ScaleSet.h"

class FretboardDoc;
class RecordEdits;

// The "Scales" page: lists the scale definitions and adds, changes,
// deletes and reorders them. A scale's notes are chosen with the tone
// buttons; its steps always close the octave.
class CustomScale : public ToneEditorPage {
    Q_OBJECT
public:
    CustomScale(CustomiseDialog& dialog, FretboardDoc& doc, QWidget* parent = nullptr);

private:
    int entryCount() const override;
    std::vector<QStringList> rowTexts(int first, int count) const override;
    QStringList textsOf(const ScaleDef& record) const;
    void showEntry(int row) override;
    bool appendEntry() override;
    bool rewriteEntry(int row) override;
    bool removeEntry(int row) override;
    void moveEntry(int row, int step) override;
    // The scale the controls describe.
    void readEntry(ScaleDef& scale) const;

    const ScaleSet& scales_;
    RecordEdits& edits_;
};
