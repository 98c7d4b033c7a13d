#pragma once

#include "customise/EditorList.h"
#include "customise/ListEditorPage.h"

#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class ToneButtonRow;

// What the chord and scale editors share: a name, the read-only "Note
// Intervals", the eleven tone buttons labelled by the "Tones" choice, and a
// list column per button that stars the entry's tones.
class ToneEditorPage : public ListEditorPage {
    Q_OBJECT
public:
    using ToneLabel = std::string (*)(int choice, int semitones);

    ToneButtonRow& toneButtons() const { return *tones_; }
    QComboBox& tonesChoice() const { return *tonesChoice_; }
    QLineEdit& nameEdit() const { return *name_; }
    QLineEdit& intervalsEdit() const { return *intervals_; }

protected:
    // `extraField` (the chord's symbol) goes beside the name.
    ToneEditorPage(CustomiseDialog& dialog, const QString& nameLabel,
                   std::span<const char* const> choices, ToneLabel label,
                   const QString& extraLabel, QWidget* extraField, QWidget* parent);

    // The leading columns, then one star column per button.
    void setListColumns(std::vector<EditorList::Column> leading);
    // "*" in the column of each tone.
    static QStringList starTexts(std::span<const int> steps);

    QLineEdit* name_;
    QLineEdit* intervals_;
    ToneButtonRow* tones_;
    QComboBox* tonesChoice_;
    QBoxLayout* editRow_; // "&Add" .. the spin

private:
    void relabel();

    ToneLabel label_;
};
