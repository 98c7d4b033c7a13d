#pragma once

#include "customise/ListEditorPage.h"
#include "music/InstrumentSet.h"

#include <optional>

class FretboardDoc;
class RecordEdits;
class QCheckBox;
class QComboBox;
class QLineEdit;
class UpDownArrows;
struct CustomiseMemory;
struct PreferenceRecord;

// The "Instrument" page: lists the instruments with their strings, String
// Pairs flag, General MIDI patch and number of tunings, and adds, changes,
// deletes and reorders them. The instrument it shows sets the patch the
// note selector plays.
class CustomInstrument : public ListEditorPage {
    Q_OBJECT
public:
    static constexpr const char* CountRefusedTitle = "Number Strings";
    static constexpr const char* CountRefusedText = "The number of strings must be from 3 to 12.";

    CustomInstrument(CustomiseDialog& dialog, FretboardDoc& doc,
                     const PreferenceRecord& preferences, CustomiseMemory& memory,
                     QWidget* parent = nullptr);

    QLineEdit& nameEdit() const { return *name_; }
    QLineEdit& stringsEdit() const { return *strings_; }
    UpDownArrows& stringsStepper() const { return *stringsStep_; }
    QCheckBox& pairsBox() const { return *pairs_; }
    QComboBox& patchList() const { return *patch_; }

private:
    int entryCount() const override;
    std::vector<QStringList> rowTexts(int first, int count) const override;
    QStringList textsOf(const InstrumentDef& record) const;
    void showEntry(int row) override;
    bool appendEntry() override;
    bool rewriteEntry(int row) override;
    bool removeEntry(int row) override;
    void moveEntry(int row, int step) override;

    // The typed string count, or none after telling the user why not; the
    // edit then shows the last good count again.
    std::optional<int> readStringCount();
    // The patch whose name is typed or chosen; a text that names none keeps
    // `previous`.
    int readPatch(int previous);
    void stepStrings(int step);

    const InstrumentSet& instruments_;
    RecordEdits& edits_;
    const PreferenceRecord& preferences_;
    CustomiseMemory& memory_;
    QLineEdit* name_;
    QLineEdit* strings_;
    UpDownArrows* stringsStep_;
    QCheckBox* pairs_;
    QComboBox* patch_;
    int lastStringCount_;
};
