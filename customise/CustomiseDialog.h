#pragma once

#include "customise/CustomiseHost.h"
#include "customise/CustomiseKind.h"
#include "customise/CustomiseMemory.h"

#include <QDialog>

class CustomChord;
class CustomInstrument;
class CustomPreferences;
class CustomScale;
class CustomTuning;
class DataFile;
class FretboardDoc;
class MidiOutput;
class NoteSelector;
class PreferenceSettings;
class Prompt;
class QPushButton;
class QTabWidget;
struct EditableData;

// What the editors work on: the document's lists, read from it and changed
// through its edits; the data files, saved here; the preferences, edited in
// place.
struct CustomiseData {
    FretboardDoc& doc;
    DataFile& instruments;
    DataFile& scales;
    DataFile& chords;
    PreferenceSettings& preferences;
    MidiOutput& midi;

    static CustomiseData of(FretboardDoc& doc, const EditableData& data, MidiOutput& midi);
};

// The one dialog in which chords, scales, instruments with their tunings
// and preferences are edited. It opens in one of four kinds, each showing
// its pages and working on one data set. The pages change the data set in
// memory through the document and report each change; the dialog saves it ("&Save", or "Yes" to
// the question on "&OK") and on "&OK" asks the main window to refresh what
// depends on it. Escape or the close box with unsaved changes ask whether
// to save them, discard them (the file is read again) or stay.
class CustomiseDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* SaveQuestionTitle = "Save Confirmation";
    static constexpr const char* SaveQuestionText = "Do you want to save changes ?";
    static constexpr const char* CloseQuestionText = "Save changes?";
    static constexpr const char* SaveFailedTitle = "Save Failed";

    CustomiseDialog(CustomiseData data, CustomiseHost& host, Prompt& prompt,
                    QWidget* parent = nullptr);
    ~CustomiseDialog() override;

    // Stops the player, prepares the kind and runs the dialog; returns when
    // it closes.
    int run(CustomiseKind kind);
    // Builds the kind's pages and clears the data set's modified mark,
    // without running the dialog.
    void prepare(CustomiseKind kind);

    // A page changed the data set.
    void pageChanged();
    // Escape and the close box: with unsaved changes, asks whether to save
    // them, discard them or stay.
    void reject() override;

    CustomiseKind kind() const { return kind_; }
    DataFile& dataSet() const;
    CustomiseHost& host() const { return host_; }
    Prompt& prompt() const { return prompt_; }

    QTabWidget& sheet() const { return *sheet_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* saveButton() const { return save_; }
    CustomInstrument* instrumentPage() const { return instrumentPage_; }
    CustomTuning* tuningPage() const { return tuningPage_; }
    NoteSelector* noteSelector() const { return noteSelector_; }
    CustomScale* scalePage() const { return scalePage_; }
    CustomChord* chordPage() const { return chordPage_; }
    CustomPreferences* preferencesPage() const { return preferencesPage_; }

protected:
    // Every close: the pages go, so the next opening starts afresh.
    void done(int result) override;

private:
    void save();
    // Saves; a failure is told, naming the file, and answers false.
    bool saveOrTell();
    void confirm();
    void discard();
    // The refreshes of "&OK", then the close.
    void refreshAndClose(int result);
    void tabChanged(int index);
    void activatePage(QWidget* page);
    void deactivatePage(QWidget* page);
    void removePages();

    CustomiseData data_;
    CustomiseHost& host_;
    Prompt& prompt_;
    CustomiseMemory memory_;
    CustomiseKind kind_ = CustomiseKind::Instruments;
    QTabWidget* sheet_;
    QPushButton* ok_;
    QPushButton* save_;
    QWidget* shownPage_ = nullptr;
    CustomInstrument* instrumentPage_ = nullptr;
    CustomTuning* tuningPage_ = nullptr;
    NoteSelector* noteSelector_ = nullptr;
    CustomScale* scalePage_ = nullptr;
    CustomChord* chordPage_ = nullptr;
    CustomPreferences* preferencesPage_ = nullptr;
};
