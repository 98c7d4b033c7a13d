/*
 * Binds the preference record to its controls in both directions. The user's changes are written
 * to the record straight away and announced with pageChanged, while showValues and showInput
 * refill the controls from the record and the host. The MIDI input goes to the host alone and
 * leaves the record as it is. snapshot_ holds the record as it was when the page was built, and
 * toolbarsChanged compares against it.
 */
#include "customise/CustomPreferences.h"

#include "config/PreferenceParameters.h"
#include "customise/BuddyLabel.h"
#include "customise/CustomiseDialog.h"
#include "customise/EditorList.h"
#include "customise/ParameterDialog.h"
#include "customise/PlainButton.h"
#include "sound/ports/MidiOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CustomPreferences::CustomPreferences(CustomiseDialog& dialog, PreferenceRecord& preferences,
                                     const MidiOutput& midi, QWidget* parent)
    : QWidget(parent),
      dialog_(dialog),
      preferences_(preferences),
      snapshot_(preferences),
      device_(new QComboBox(this)),
      input_(new QComboBox(this)),
      inputNames_(dialog.host().midiInputNames()),
      parameters_(new EditorList(this)),
      default_(plainButton("&Default", this))
{
    parameters_->setAccessibleName("Parameters");
    // Row 0 means no device, so the first real device is row 1, and the row itself is what the
    // record stores.
    device_->addItem("(None)");
    for (const std::string& name : midi.deviceNames())
        device_->addItem(QString::fromStdString(name));
    // activated answers to the user's choice alone, so showValues can set the row without
    // selecting a device.
    connect(device_, &QComboBox::activated, this, &CustomPreferences::chooseDevice);
    input_->addItem("(None)");
    for (const std::string& name : inputNames_)
        input_->addItem(QString::fromStdString(name));
    connect(input_, &QComboBox::activated, this, &CustomPreferences::chooseInput);

    parameters_->setColumns({{"Name", 250}, {"Value", 80, Qt::AlignRight}});
    parameters_->setRowCount(int(PreferenceParameters.size()));
    connect(parameters_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { editParameter(row); });

    const std::vector<std::pair<const char*, std::int32_t PreferenceRecord::*>> options = {
        {"&Load saved colours at startup.", &PreferenceRecord::loadColoursAtStartup},
        {"&Warn when deleting instruments", &PreferenceRecord::warnOnInstrumentDelete},
        {"Auto Chord &Voicing", &PreferenceRecord::autoChordVoicing},
        {"&Flat Toolbar Buttons", &PreferenceRecord::flatToolbarButtons},
        {"&Large Toolbar Buttons", &PreferenceRecord::largeToolbarButtons},
        {"Auto Note &Naming", &PreferenceRecord::autoNoteNaming},
    };
    auto* boxes = new QGridLayout;
    for (const auto& [text, field] : options) {
        auto* box = new QCheckBox(text, this);
        int index = int(options_.size());
        // Fills columns of three from the top: the fifth box, index 4, lands in row 1 of column 1.
        boxes->addWidget(box, index % 3, index / 3);
        // clicked does not fire for setChecked, so refilling the boxes does not report a change.
        connect(box, &QCheckBox::clicked, this, [this, field](bool checked) {
            preferences_.*field = checked ? 1 : 0;
            dialog_.pageChanged();
        });
        options_.push_back({field, box});
    }

    connect(default_, &QPushButton::clicked, this, &CustomPreferences::restoreDefaults);

    auto* deviceRow = new QGridLayout;
    deviceRow->addWidget(buddyLabel("MIDI Device", device_, this), 0, 0);
    deviceRow->addWidget(device_, 0, 1);
    deviceRow->addWidget(buddyLabel("MIDI Input", input_, this), 1, 0);
    deviceRow->addWidget(input_, 1, 1);
    deviceRow->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(default_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(deviceRow);
    layout->addWidget(parameters_, 1);
    layout->addLayout(boxes);
    layout->addLayout(bottom);

    showValues();
    showInput();
}

QCheckBox* CustomPreferences::option(std::int32_t PreferenceRecord::*field) const
{
    for (const Option& option : options_) {
        if (option.field == field)
            return option.box;
    }
    return nullptr;
}

void CustomPreferences::showValues()
{
    // A stored row past the list, such as 3 when the box holds rows 0 to 2, shows as no selection,
    // and the record keeps it.
    device_->setCurrentIndex(preferences_.midiDevice < device_->count() ? preferences_.midiDevice
                                                                        : -1);
    for (const Option& option : options_)
        option.box->setChecked(preferences_.*option.field != 0);
    for (int row = 0; row < int(PreferenceParameters.size()); ++row) {
        const PreferenceParameter& parameter = PreferenceParameters[row];
        parameters_->setRowTexts(row, {parameter.name, QString::number(preferences_.*parameter.field)});
    }
}

void CustomPreferences::chooseDevice(int device)
{
    preferences_.midiDevice = device;
    // The host takes the device by name; row 0 is sent as an empty name, not as the text (None).
    dialog_.host().selectDevice(device > 0 ? device_->itemText(device).toStdString() : std::string());
    dialog_.pageChanged();
}

void CustomPreferences::showInput()
{
    // A chosen input that is not there now shows as no row, as a stored
    // device beyond the list does.
    const std::string chosen = dialog_.host().midiInput();
    auto found = std::find(inputNames_.begin(), inputNames_.end(), chosen);
    // The position is shifted by one for the (None) row: the first name, position 0, is row 1.
    // chooseInput takes the one off again.
    input_->setCurrentIndex(chosen.empty() ? 0 : found == inputNames_.end() ? -1 : int(found - inputNames_.begin()) + 1);
}

void CustomPreferences::chooseInput(int row)
{
    dialog_.host().selectMidiInput(row > 0 ? inputNames_[std::size_t(row - 1)] : std::string());
}

void CustomPreferences::editParameter(int row)
{
    // editParameter can be called from outside with whatever row, and an index beyond the
    // parameters must not reach the table.
    if (row < 0 || row >= int(PreferenceParameters.size()))
        return;
    const PreferenceParameter& parameter = PreferenceParameters[row];
    ParameterDialog editor(parameter, preferences_.*parameter.field, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    preferences_.*parameter.field = editor.value();
    parameters_->setRowTexts(row, {parameter.name, QString::number(editor.value())});
    dialog_.pageChanged();
}

void CustomPreferences::restoreDefaults()
{
    // The whole record is replaced, but snapshot_ stays, so toolbar options that move back to
    // their defaults still count as changed.
    preferences_ = preferencePageDefaults();
    dialog_.host().selectDevice({});
    dialog_.host().selectMidiInput({});
    // Must follow the steps above, since the controls are filled from the new record and from the
    // input the host now reports.
    showValues();
    showInput();
    dialog_.pageChanged();
}
