/*
 * Checks that switching the naming convention rewrites the note names on the board, in the status
 * line and in the info band, tells the listener once, and leaves the stored key records alone.
 */
#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/InfoBandText.h"
#include "fretboard/NoteMarker.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Listener : DocumentListener {
    std::vector<DocumentChange> changes;
    void documentChanged(const DocumentChange& change) override { changes.push_back(change); }
};

// A set, because one note can sit at several places on the neck: repeated labels collapse and
// their order does not matter.
std::set<std::string> labels(const FretboardDoc& doc)
{
    std::set<std::string> texts;
    for (const NoteMarker& marker : noteMarkers(doc, false))
        texts.insert(marker.label);
    return texts;
}

} // namespace

TEST(DocumentNaming, TheBoardsTextsFollowTheNaming)
{
    DefaultData d;
    d.app.display.values.noteLabels = LabelNoteNames;
    FretboardDoc doc(d.app);
    Listener listener;
    doc.setListener(&listener);
    doc.replaceData();
    doc.setViewReady();
    doc.chooseKey(d.key("Bb"));

    listener.changes.clear();
    // German writes B flat as B and B natural as H, so the key Bb reads B-C-D-Es-F-G-A and the
    // tuning's B string reads H.
    doc.setNaming({NameConvention::German, false});
    ASSERT_EQ(listener.changes.size(), 1u);
    // This refers into the vector, so it holds only until the next change is pushed.
    const DocumentChange& told = listener.changes.back();
    EXPECT_TRUE(told.has(DocumentChange::Naming));
    EXPECT_TRUE(told.changesBoard());
    EXPECT_NE(told.statusText.find("Key: 'B (B-C-D-Es-F-G-A)'"), std::string::npos) << told.statusText;
    EXPECT_EQ(labels(doc), (std::set<std::string>{"B", "C", "D", "Es", "F", "G", "A"}));
    const std::vector<std::string> band = infoBandLines(doc);
    ASSERT_EQ(band.size(), 3u);
    EXPECT_EQ(band[1], "Tuning : Standard (E-A-D-G-H-E)");
    EXPECT_EQ(band[2], "Key : B Major (B-C-D-Es-F-G-A)");

    doc.setNaming({NameConvention::Solfege, true});
    EXPECT_EQ(labels(doc), (std::set<std::string>{"Si\u266D", "Do", "Re", "Mi\u266D", "Fa", "Sol", "La"}));
    // The data and the spelling keep the English names.
    EXPECT_EQ(doc.spelledName(0), "Bb");
    EXPECT_EQ(d.key("Bb").displayName, "A# / Bb / Cbb");

    const std::size_t told2 = listener.changes.size();
    doc.setNaming({NameConvention::Solfege, true});
    EXPECT_EQ(listener.changes.size(), told2) << "the same naming tells nothing";
}
