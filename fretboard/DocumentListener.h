#pragma once

#include <string>

// What one intent of the document changed, told to the listener once, after
// every consequence has been applied.
struct DocumentChange {
    enum Part : unsigned {
        Mode = 1u << 0,
        Instrument = 1u << 1,
        Tuning = 1u << 2,
        Key = 1u << 3,
        Scale = 1u << 4,
        Chord = 1u << 5,
        Spelling = 1u << 6,        // the current scale was spelled again
        Marks = 1u << 7,           // the selection grid or its flag
        SearchSelection = 1u << 8, // the keys' selected flags
        FreePlay = 1u << 9,
        HideUnselected = 1u << 10,
        Described = 1u << 11,      // title and status text were written anew
        // Data sets that were reloaded or edited: their lists are built anew.
        InstrumentList = 1u << 12,
        KeyList = 1u << 13,
        ScaleList = 1u << 14,
        ChordList = 1u << 15,
        Neck = 1u << 16,    // the frets shown or the capo
        Display = 1u << 17, // the display options (display.dat)
        Naming = 1u << 18,  // how note names are written
    };
    static constexpr unsigned CurrentRecords = Instrument | Tuning | Key | Scale | Chord;
    static constexpr unsigned Lists = InstrumentList | KeyList | ScaleList | ChordList;

    unsigned parts = 0;
    // With Described: the document title, and the description line
    // (beginning with "@"), empty when this mode has none.
    std::string title;
    std::string statusText;

    bool has(unsigned part) const { return (parts & part) != 0; }
    bool empty() const { return parts == 0; }
    // Anything the board shows; the title and free play alone change nothing on it.
    bool changesBoard() const { return (parts & ~(Described | FreePlay)) != 0; }
};

// What the document tells the windows around it. Every call has an empty
// default so a test or the command line can listen to part of it.
class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    virtual void documentChanged(const DocumentChange& /*change*/) {}
    // Asked before the document lets go of what the player sounds (another
    // instrument, another mode, free play).
    virtual void stopPlayer() {}
    // Bracket a slow step with the wait cursor.
    virtual void busy(bool /*on*/) {}
};
