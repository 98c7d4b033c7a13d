#include "fretboard/SaveFileName.h"

#include "fretboard/FretboardDoc.h"

std::string safeFileNamePart(const std::string& text)
{
    std::string safe;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        bool unsafe = c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
        safe += unsafe ? '_' : c;
    }
    return safe;
}

std::string proposedSaveName(const FretboardDoc& doc)
{
    std::string instrument = doc.currentInstrument() ? doc.currentInstrument()->name : "";
    std::string tuning = doc.currentTuning() ? doc.currentTuning()->name : "";
    std::string key;
    if (doc.currentScale() && doc.currentScale()->stepCount > 0)
        key = doc.spelledName(0);
    if (key.empty() && doc.currentKey())
        key = doc.currentKey()->firstName();
    std::string scale = doc.currentScale() ? doc.currentScale()->name : "";
    std::string name = safeFileNamePart(instrument + "-" + tuning + "-" + key + "-" + scale) + ".jpg";
    if (name[0] == '.' || name[0] == '-')
        name[0] = '_';
    return name;
}
