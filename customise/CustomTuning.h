#pragma once

#include "customise/ListEditorPage.h"
#include "music/InstrumentSet.h"
#include "music/TuningNotes.h"

class CustomInstrument;
class FretboardDoc;
class RecordEdits;
class QComboBox;
class QLineEdit;
struct CustomiseMemory;
struct InstrumentDef;
struct TuningDef;

// The "Tuning" page: for one instrument at a time, chosen from a list, its
// tunings, added, changed, deleted and reordered. A tuning is typed as note
// names from the last string to the first; its MIDI notes are typed,
// calculated upwards from the lowest string, or taken from the note
// selector. With no instrument the list is empty and nothing can be added,
// changed or deleted.
class CustomTuning : public ListEditorPage {
    Q_OBJECT
public:
    static constexpr const char* ParseErrorTitle = "Add Tuning";
    static constexpr const char* ParseErrorText = "Error reading the string names";
    static constexpr const char* NoteRefusedTitle = "MIDI Notes";

    CustomTuning(CustomiseDialog& dialog, FretboardDoc& doc,
                 const CustomInstrument& instrumentPage, CustomiseMemory& memory,
                 QWidget* parent = nullptr);

    void activate() override;
    void deactivate() override;

    QComboBox& instrumentList() const { return *instrument_; }
    QLineEdit& nameEdit() const { return *name_; }
    QLineEdit& stringNamesEdit() const { return *stringNames_; }
    QComboBox& noteList() const { return *noteList_; }
    QLineEdit& midiNotesEdit() const { return *midiNotes_; }
    QPushButton* selectedButton() const { return selected_; }
    QPushButton* calculateButton() const { return calculate_; }
    const InstrumentDef* currentInstrument() const { return instruments_.find(current_); }

private:
    int entryCount() const override;
    std::vector<QStringList> rowTexts(int first, int count) const override;
    QStringList textsOf(const TuningDef& tuning) const;
    void showEntry(int row) override;
    bool appendEntry() override;
    bool rewriteEntry(int row) override;
    bool removeEntry(int row) override;
    void moveEntry(int row, int step) override;

    int stringCount() const;
    const TuningDef* tuningAt(int row) const;
    void chooseInstrument(int index);
    void appendNoteName(int pitch);
    void takeSelectedNote();
    void calculate();
    // The typed names, or none after telling the user they cannot be read.
    bool readStringNames(std::array<int, 12>& pitches);
    // Whether every note is a MIDI note; else the user is told which string
    // would pass 127.
    bool fitsMidi(const TuningNotes& notes, const std::array<int, 12>& pitches);
    // The typed names and the notes typed or calculated from them, or none
    // after telling the user why.
    bool readTuning(std::array<int, 12>& pitches, StringNotes& notes);

    const InstrumentSet& instruments_;
    RecordEdits& edits_;
    const CustomInstrument& instrumentPage_;
    CustomiseMemory& memory_;
    RecordId current_ = NoRecord; // the instrument whose tunings are listed
    QComboBox* instrument_;
    QLineEdit* name_;
    QLineEdit* stringNames_;
    QComboBox* noteList_;
    QLineEdit* midiNotes_;
    QPushButton* selected_;
    QPushButton* calculate_;
};
