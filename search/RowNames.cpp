#include "search/RowNames.h"

#include "music/Spelling.h"
#include "search/SearchTexts.h"

namespace {

bool spellsRoots(const SearchRequest& request)
{
    return request.autoNaming && request.keyRing;
}

} // namespace

std::string scaleRowName(const SearchRequest& request, const KeyDef& key, const ScaleDef& scale)
{
    if (!spellsRoots(request))
        return rowText(key.firstName(), scale.name);
    return rowText(spelledScaleRoot(*request.keyRing, key, scale.steps.data(), scale.stepCount, true),
                   scale.name);
}

std::string chordRowName(const SearchRequest& request, const KeyDef& key, const ChordDef& chord)
{
    if (!spellsRoots(request))
        return chordRowText(key, chord);
    return rowText(spelledChordRoot(*request.keyRing, key, chord.steps.data(), chord.stepCount, true),
                   chord.name);
}
