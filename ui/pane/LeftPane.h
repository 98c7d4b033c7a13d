#pragma once

#include <QWidget>

#include <array>

class ChordPage;
class ControlSheet;
class FretboardDoc;
class InstrumentPage;
class KeyPage;
class PanePage;
class ScalePage;

// The control pane, left of the fretboard: a tabbed sheet with the
// "Instruments", "Keys", "Scales" and "Chords" lists.
class LeftPane : public QWidget {
    Q_OBJECT
public:
    explicit LeftPane(FretboardDoc& doc, QWidget* parent = nullptr);

    // Fills every list from its data set.
    void buildLists();
    void buildInstrumentList();
    void buildKeyList();
    void buildScaleList();
    void buildChordList();

    // Instruments always; Keys in Scales and Chords mode; Scales only in
    // Scales mode; Chords only in Chords mode. Other values change nothing.
    void enableLists(int mode);
    // Takes up the colour table and the current records.
    void paneColours();
    // Takes up the current records: only the items whose colour changes
    // are recoloured.
    void showCurrentRecords();
    // The narrowest width that shows every name of the lists in full and
    // the tabs in one row.
    int widthForAllNames() const;

    ControlSheet& sheet() { return *sheet_; }
    InstrumentPage& instrumentPage() { return *instruments_; }
    KeyPage& keyPage() { return *keys_; }
    ScalePage& scalePage() { return *scales_; }
    ChordPage& chordPage() { return *chords_; }

private:
    std::array<PanePage*, 4> pages() const;

    ControlSheet* sheet_;
    InstrumentPage* instruments_;
    KeyPage* keys_;
    ScalePage* scales_;
    ChordPage* chords_;
};
