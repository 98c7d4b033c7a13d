#include "ui/frame/MainMenu.h"

#include "ui/frame/CommandActions.h"
#include "ui/frame/CommandId.h"

#include <QMenu>
#include <QMenuBar>

#include <initializer_list>
#include <vector>

namespace {

// A menu entry: a command, a separator (0), or a sub-menu with its entries.
struct Entry {
    int id = 0;
    const char* subMenu = nullptr;
    std::vector<int> items{};
};

constexpr int Bar = 0;

Entry sub(const char* title, std::vector<int> items)
{
    return Entry{0, title, std::move(items)};
}

void fill(QMenu& menu, std::initializer_list<Entry> entries, const CommandActions& actions)
{
    for (const Entry& entry : entries) {
        if (entry.subMenu) {
            QMenu* child = menu.addMenu(QString::fromLatin1(entry.subMenu));
            for (int id : entry.items)
                child->addAction(actions.action(id));
        } else if (entry.id == Bar) {
            menu.addSeparator();
        } else {
            menu.addAction(actions.action(entry.id));
        }
    }
}

} // namespace

void buildMainMenu(QMenuBar& bar, const CommandActions& actions)
{
    fill(*bar.addMenu("&File"),
         {{CmdFileSave}, {Bar}, {CmdFilePrint}, {CmdFilePrintPreview}, {CmdFilePrintSetup}, {Bar},
          {CmdAppExit}},
         actions);
    fill(*bar.addMenu("&Edit"),
         {{CmdEditCopy}, {Bar}, {CmdCustomInstruments}, {CmdCustomScales}, {CmdCustomChords}, {Bar},
          {CmdPreferences}, {CmdColours}, {Bar}, {CmdBackup}, {CmdRestore}},
         actions);
    fill(*bar.addMenu("&Display"),
         {{CmdDisplaySimple},
          {CmdDisplayGraphical},
          {Bar},
          sub("Fret &Numbers", {CmdFretNumbersOn, CmdFretNumbersOff}),
          sub("&Frets", {CmdFretsSimple, CmdFretsGraphical}),
          sub("S&trings", {CmdStringsSimple, CmdStringsGraphical}),
          sub("&Inlays", {CmdInlaysOff, CmdInlaysType1, CmdInlaysType2, CmdInlaysType3}),
          sub("&Wood", {CmdWoodOff, CmdWoodType1, CmdWoodType2, CmdWoodType3}),
          {Bar},
          sub("N&otes", {CmdNotesMonochrome, CmdNotesColour}),
          sub("Note &Labels", {CmdLabelsDegreeNames, CmdLabelsNoteNames}),
          sub("Note &Positions", {CmdPositionsBehindFrets, CmdPositionsOverFrets}),
          {Bar},
          sub("O&rientation", {CmdRightHanded, CmdLeftHanded})},
         actions);
    fill(*bar.addMenu("&Mode"),
         {{CmdModeScales}, {CmdModeChords}, {Bar}, {CmdModeScaleSearch}, {CmdModeChordSearch},
          {Bar}, {CmdPerformSearch}},
         actions);
    fill(*bar.addMenu("&Play"),
         {{CmdPlayStop}, {Bar}, {CmdPlayTuning}, {Bar}, {CmdPlayAscending}, {CmdPlayDescending},
          {CmdPlayPluck}, {Bar}, {CmdFreePlay}},
         actions);
    fill(*bar.addMenu("&Tools"),
         {{CmdToolsMode}, {CmdToolsPlay}, {CmdToolsCustom}, {CmdToolsMiscellaneous}, {Bar},
          sub("&Arrange", {CmdArrangeTop, CmdArrangeBottom, CmdArrangeLeft, CmdArrangeRight})},
         actions);
    fill(*bar.addMenu("&Help"),
         {{CmdHelpContents}, {CmdWhatsNew}, {Bar}, {CmdAbout}, {CmdWebResources}}, actions);
}
