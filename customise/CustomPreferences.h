#pragma once

#include "config/PreferenceRecord.h"

#include <QWidget>

#include <string>
#include <vector>

class CustomiseDialog;
class EditorList;
class MidiOutput;
class QCheckBox;
class QComboBox;
class QPushButton;

// The "Preferences" page: the MIDI output device, the MIDI input, six
// yes/no options and the five numeric parameters, each edited in a
// ParameterDialog. Every change goes into the record at once; the device
// and input choices take effect at once too. The input is not part of the
// record: the main window keeps it.
class CustomPreferences : public QWidget {
    Q_OBJECT
public:
    CustomPreferences(CustomiseDialog& dialog, PreferenceRecord& preferences, const MidiOutput& midi,
                      QWidget* parent = nullptr);

    // Whether the toolbars must be rebuilt: a toolbar option differs from
    // its value when the page was made.
    bool toolbarsChanged() const { return toolbarButtonsDiffer(snapshot_, preferences_); }

    // Runs the parameter editor on a row of the parameter list.
    void editParameter(int row);

    QComboBox& deviceList() const { return *device_; }
    QComboBox& inputList() const { return *input_; }
    EditorList& parameterList() const { return *parameters_; }
    QCheckBox* option(std::int32_t PreferenceRecord::*field) const;
    QPushButton* defaultButton() const { return default_; }

private:
    struct Option {
        std::int32_t PreferenceRecord::*field;
        QCheckBox* box;
    };

    void chooseDevice(int device);
    void chooseInput(int row);
    void showInput();
    void restoreDefaults();
    void showValues();

    CustomiseDialog& dialog_;
    PreferenceRecord& preferences_;
    const PreferenceRecord snapshot_;
    QComboBox* device_;
    QComboBox* input_;
    std::vector<std::string> inputNames_;
    EditorList* parameters_;
    std::vector<Option> options_;
    QPushButton* default_;
};
