#include "commands/CommandId.h"
#include "commands/DocumentCommands.h"
#include "fretboard/FretboardDoc.h"

namespace {

constexpr const char* FretsShown = "Frets S&hown";
constexpr const char* Capo = "&Capo";

template <int Frets>
void showFrets(CommandTarget& target)
{
    Neck neck = target.document().neck();
    neck.frets = Frets;
    target.document().setNeck(neck);
}

template <int Frets>
CommandState fretsAre(const CommandContext& context)
{
    return checkedWhen(context.doc.neck().frets == Frets);
}

template <int Fret>
void putCapo(CommandTarget& target)
{
    Neck neck = target.document().neck();
    neck.capo = Fret;
    target.document().setNeck(neck);
}

template <int Fret>
CommandState capoIs(const CommandContext& context)
{
    return checkedWhen(context.doc.neck().capo == Fret);
}

template <int Frets>
constexpr CommandRow frets(int id, const char* text, const char* prompt)
{
    return {.id = id,
            .text = text,
            .prompt = prompt,
            .checkable = true,
            .choice = FretsShownChoice,
            .menu = {MenuDisplay, 15, FretsShown},
            .state = fretsAre<Frets>,
            .run = showFrets<Frets>};
}

template <int Fret>
constexpr CommandRow capo(const char* text, const char* prompt)
{
    return {.id = CmdCapoNone + Fret,
            .text = text,
            .prompt = prompt,
            .checkable = true,
            .choice = CapoChoice,
            .menu = {MenuDisplay, 16, Capo},
            .state = capoIs<Fret>,
            .run = putCapo<Fret>};
}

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
