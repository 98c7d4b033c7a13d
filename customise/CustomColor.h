#pragma once

#include "config/ColourTable.h"

#include <QDialog>

class CustomiseHost;
class QColorDialog;
class QPushButton;
class QTreeWidget;

// "Item Colour Assignment": the 22 entries of the colour table beside a
// colour picker. Colours are applied to the display at once and put back
// when the dialog is cancelled; "&Save" writes colours.dat, "&Load" reads
// it back, "&Defaults" returns to the built-in colours and "&Presets" offers
// whole sets (the built-in one, a colour-blind-safe one, a dark one).
class CustomColor : public QDialog {
    Q_OBJECT
public:
    CustomColor(ColourTable& colours, CustomiseHost& host, QWidget* parent = nullptr);

    // The "Colou&rs..." command: keeps a copy of the colours, runs the
    // dialog and, unless it ends with OK, puts the copy back; the board and
    // the control pane then show the colours.
    void run();
    // Fills the list and shows entry 0 in the picker, without running.
    void prepare();

    // Takes the values into the live table; when one differs, the display
    // is refreshed.
    void applyColours(const ColourTable::Values& values);
    void setColour();
    void loadColours();
    void saveColours();

    QTreeWidget& entryList() const { return *entries_; }
    QColorDialog& picker() const { return *picker_; }
    QPushButton* setColourButton() const { return setColour_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* defaultsButton() const { return defaults_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* presetsButton() const { return presets_; }

private:
    void showEntry();
    void drawSwatches();
    void displayChanged();

    ColourTable& colours_;
    CustomiseHost& host_;
    QTreeWidget* entries_;
    QColorDialog* picker_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* defaults_;
    QPushButton* load_;
    QPushButton* save_;
    QPushButton* presets_;
    QPushButton* setColour_;
};
