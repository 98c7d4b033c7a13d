/*
 * Describes the play command for the help and the argument check; the playing itself is done by
 * the module named in the last field.
 */
#include "cli/Commands.h"
#include "cli/DocumentOptions.h"

CliCommandEntry playCommand()
{
    // false leaves out the search modes and --select, as this command plays only scales and
    // chords. The file options are then added to the shared ones.
    std::vector<CliOption> options = DocumentOptions(false).options();
    options.push_back({"--midi-log", "FILE",
                       "records the messages instead of sounding them, one \"MS STATUS DATA1 DATA2\" line each (- for standard output)"});
    options.push_back({"--wav", "FILE", "renders the notes through the built-in synthesizer into a WAV file"});
    // One operand is allowed, the word for what to play.
    return {"play",
            "tuning|ascending|descending|pluck [--instrument NAME] [--tuning NAME] [--mode scales|chords] "
            "[--key NAME] [--scale NAME] [--chord NAME] [--cells S:C,...] [--frets N] [--capo N] [--fret-cells S:F,...] "
            "[--midi-log FILE] [--wav FILE]",
            "Plays the tuning, the marked scale notes up or down, or the marked chord, as the Play commands "
            "do; without a file, on the stored MIDI device (else the built-in synthesizer).",
            options,
            1,
            nullptr,
            "",
            "koramund-cli-play"};
}
