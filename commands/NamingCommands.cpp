/*
 * Supplies the note name sub-menu of the Display menu: three conventions that exclude each other
 * and a separate switch for music symbols. Each action copies the document's NoteNaming, changes
 * one member and passes the whole value to setNaming, so either setting can change without
 * disturbing the other. The state rules read the value back from the document.
 */
#include "commands/CommandId.h"
#include "commands/DocumentCommands.h"
#include "fretboard/FretboardDoc.h"

namespace {

constexpr const char* NoteNames = "Note N&ames";
constexpr int NamesSlot = 20; // after the zoom, a separator between

template <NameConvention Convention>
void chooseConvention(CommandTarget& target)
{
    NoteNaming naming = target.document().naming();
    naming.convention = Convention;
    target.document().setNaming(naming);
}

template <NameConvention Convention>
CommandState conventionChosen(const CommandContext& context)
{
    return checkedWhen(context.doc.naming().convention == Convention);
}

void toggleSymbols(CommandTarget& target)
{
    // The new value is derived from the document, not from the menu's check mark.
    NoteNaming naming = target.document().naming();
    naming.symbols = !naming.symbols;
    target.document().setNaming(naming);
}

CommandState symbolsChosen(const CommandContext& context)
{
    return checkedWhen(context.doc.naming().symbols);
}

template <NameConvention Convention>
constexpr CommandRow convention(int id, const char* text, const char* prompt)
{
    return {.id = id,
            .text = text,
            .prompt = prompt,
            .checkable = true,
            .choice = NamesChoice,
            .menu = {MenuDisplay, NamesSlot, NoteNames},
            .state = conventionChosen<Convention>,
            .run = chooseConvention<Convention>};
}

// The symbols row shares the slot, so it lands in the same sub-menu after the conventions. It has
// no choice group, which makes it a check of its own and not a fourth alternative.
constexpr CommandRow Rows[] = {
    convention<NameConvention::English>(CmdNamesEnglish, "&English", "Write note names as English letters"),
    convention<NameConvention::German>(CmdNamesGerman, "&German", "Write note names as German ones (H, B, Cis, Es)"),
    convention<NameConvention::Solfege>(CmdNamesSolfege, "S&olfege", "Write note names as Do Re Mi Fa Sol La Si"),
    {.id = CmdMusicSymbols,
     .text = "Music &Symbols",
     .prompt = "Write sharps and flats as the music symbols",
     .checkable = true,
     .menu = {MenuDisplay, NamesSlot, NoteNames},
     .state = symbolsChosen,
     .run = toggleSymbols},
};

} // namespace

std::span<const CommandRow> namingCommands()
{
    return Rows;
}
