#pragma once

#include "fingering/ChordVoicings.h"
#include "fingering/ScalePositions.h"

#include <QDockWidget>

#include <vector>

class FretboardDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Voicings and Positions": in Scales mode the positions of the current
// scale by the system chosen, stepped through with Previous and Next; in
// Chords mode the voicings of the current chord, filtered by span, bass
// note and strings. The position or voicing shown is the document's
// fingering: its cells marked, the rest of the board dimmed.
class FingeringPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit FingeringPanel(FretboardDoc& doc, QWidget* parent = nullptr);

    // The document's mode, records or neck changed: work the lists out
    // again, and show the position chosen in its new place.
    void refresh();
    // Each shows the panel; without a system chosen the first one is taken.
    void previousPosition();
    void nextPosition();

    QComboBox& systemChoice() const { return *system_; }
    QLabel& positionText() const { return *positionText_; }
    QListWidget& voicingList() const { return *voicings_; }
    QSpinBox& spanChoice() const { return *span_; }
    QComboBox& bassChoice() const { return *bass_; }
    QCheckBox& adjacentChoice() const { return *adjacent_; }

signals:
    // A voicing was double-clicked: it is to be strummed.
    void playChord();

private:
    QWidget* positionsBox();
    QWidget* voicingsBox();
    void listPositions();
    void listVoicings();
    void showPosition(int index);
    void showVoicing(int row);
    void step(int by);

    FretboardDoc& doc_;
    QWidget* positionsPart_;
    QWidget* voicingsPart_;
    QComboBox* system_;
    QLabel* positionText_;
    QPushButton* previous_;
    QPushButton* next_;
    QSpinBox* span_;
    QComboBox* bass_;
    QCheckBox* adjacent_;
    QCheckBox* withoutFifth_;
    QListWidget* voicings_;
    std::vector<ScalePosition> positions_;
    int position_ = -1;
    std::vector<Voicing> voicingRows_;
};
