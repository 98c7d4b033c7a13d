#include "ui/DeviceChoice.h"

#include "config/PreferenceSettings.h"
#include "sound/synth/SynthPort.h"

#include <QSettings>

#include <algorithm>

DeviceChoice::DeviceChoice(NotePlayer& player, MidiOutput& midi) : midi_(midi), switch_(player, midi) {}

// The switch, destroyed before the QObject part, waits for the opening; a
// ready() it posted meanwhile is dropped with the object.
DeviceChoice::~DeviceChoice() = default;

void DeviceChoice::storeIn(QSettings& settings)
{
    settings_ = &settings;
}

void DeviceChoice::chooseAtStart(PreferenceSettings& preferences)
{
    const QVariant stored = settings_ ? settings_->value(NameKey) : QVariant();
    if (stored.isValid()) {
        chooseNamed(stored.toString().toStdString());
    } else if (preferences.fromDefaults()) {
        // A first start plays at once where a SoundFont is installed.
        midi_.enumerateDevices();
        const std::vector<std::string> names = midi_.deviceNames();
        const bool listed = std::find(names.begin(), names.end(), SynthPort::Name) != names.end();
        chooseNamed(listed ? SynthPort::Name : "");
    } else {
        choose(preferences.values.midiDevice);
    }
    preferences.values.midiDevice = midi_.selectedDevice();
}

void DeviceChoice::choose(int choice)
{
    switch_.choose(choice, tellReady());
    keepName();
}

void DeviceChoice::chooseNamed(const std::string& name)
{
    switch_.chooseNamed(name, tellReady());
    keepName();
}

std::function<void(bool opened)> DeviceChoice::tellReady()
{
    // Told on the opening thread; the choice stays until the opening has
    // ended, as the switch waits for it before the next.
    return [this](bool opened) {
        const int choice = midi_.selectedDevice();
        QMetaObject::invokeMethod(
            this, [this, choice, opened] { emit ready(choice, opened); }, Qt::QueuedConnection);
    };
}

void DeviceChoice::keepName()
{
    if (!settings_)
        return;
    // A row beyond the listing has no name: the one stored stays.
    const std::string name = midi_.selectedName();
    if (name.empty() && midi_.selectedDevice() != 0)
        return;
    settings_->setValue(NameKey, QString::fromStdString(name));
}
