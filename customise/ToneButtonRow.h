#pragma once

#include "music/ToneSteps.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QPushButton;

// The eleven toggle buttons of the scale and chord editors; button k
// (1..11) stands for the tone k semitones above the root, whatever it reads.
class ToneButtonRow : public QWidget {
    Q_OBJECT
public:
    explicit ToneButtonRow(QWidget* parent = nullptr);

    ToneMask tones() const;
    void setTones(const ToneMask& tones);
    // Renames every button: label(k) for the button of k semitones.
    void setLabels(const std::function<std::string(int)>& label);

    QPushButton* button(int semitones) const { return buttons_[semitones - 1]; }

private:
    std::array<QPushButton*, ToneButtonCount> buttons_;
};
