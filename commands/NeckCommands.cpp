/*
 * Supplies the commands that choose how many frets are shown and where the capo sits. Both kinds
 * are built by choice, which picks the group, slot and sub-menu from the Neck member it is given.
 * Running one replaces that member in a copy of the neck and hands the copy to setNeck, so the
 * other part is kept.
 */
#include "commands/CommandId.h"
#include "commands/DocumentCommands.h"
#include "fretboard/FretboardDoc.h"

namespace {

constexpr const char* FretsShown = "Frets S&hown";
constexpr const char* Capo = "&Capo";

using Part = int Neck::*;

// Either part of the neck, chosen: the document clears the marks and tells
// the window, which paints the board again and keeps the choice.
template <Part P, int Value>
void choose(CommandTarget& target)
{
    Neck neck = target.document().neck();
    neck.*P = Value;
    target.document().setNeck(neck);
}

template <Part P, int Value>
CommandState chosen(const CommandContext& context)
{
    return checkedWhen(context.doc.neck().*P == Value);
}

template <Part P, int Value>
constexpr CommandRow choice(int id, const char* text, const char* prompt)
{
    // A row for the frets goes to slot 15, one for the capo to slot 16, so each kind gets its own
    // sub-menu.
    const bool frets = P == &Neck::frets;
    return {.id = id,
            .text = text,
            .prompt = prompt,
            .checkable = true,
            .choice = frets ? FretsShownChoice : CapoChoice,
            .menu = {MenuDisplay, frets ? 15 : 16, frets ? FretsShown : Capo},
            .state = chosen<P, Value>,
            .run = choose<P, Value>};
}

template <int Frets>
constexpr CommandRow frets(int id, const char* text, const char* prompt)
{
    return choice<&Neck::frets, Frets>(id, text, prompt);
}

template <int Fret>
constexpr CommandRow capo(const char* text, const char* prompt)
{
    // The capo ids must run on from CmdCapoNone without gaps, in fret order: capo<7> gets
    // CmdCapoNone + 7.
    return choice<&Neck::capo, Fret>(CmdCapoNone + Fret, text, prompt);
}

// The highest capo fret offered, 11, is below the smallest board, 12 frets, so no pair of these
// choices puts the capo past the last fret shown.
constexpr CommandRow Rows[] = {
    frets<12>(CmdFrets12, "&12", "Display 12 frets"),
    frets<15>(CmdFrets15, "1&5", "Display 15 frets"),
    frets<17>(CmdFrets17, "1&7", "Display 17 frets"),
    frets<19>(CmdFrets19, "1&9", "Display 19 frets"),
    frets<21>(CmdFrets21, "2&1", "Display 21 frets"),
    frets<22>(CmdFrets22, "2&2", "Display 22 frets"),
    frets<24>(CmdFrets24, "2&4", "Display 24 frets"),
    capo<0>("&None", "Display no capo"),
    capo<1>("Fret &1", "Display a capo at fret 1"),
    capo<2>("Fret &2", "Display a capo at fret 2"),
    capo<3>("Fret &3", "Display a capo at fret 3"),
    capo<4>("Fret &4", "Display a capo at fret 4"),
    capo<5>("Fret &5", "Display a capo at fret 5"),
    capo<6>("Fret &6", "Display a capo at fret 6"),
    capo<7>("Fret &7", "Display a capo at fret 7"),
    capo<8>("Fret &8", "Display a capo at fret 8"),
    capo<9>("Fret &9", "Display a capo at fret 9"),
    capo<10>("Fret 1&0", "Display a capo at fret 10"),
    capo<11>("Fret 11", "Display a capo at fret 11"),
};

} // namespace

std::span<const CommandRow> neckCommands()
{
    return Rows;
}
