/*
 * Composes the leading text of a result row: without automatic naming the root comes from the
 * key's own stored names, with it from the spelling functions, which work from the definition's
 * steps and the request's keys.
 */
#include "search/RowNames.h"

#include "music/Spelling.h"
#include "search/SearchTexts.h"

std::string scaleRowName(const SearchRequest& request, const KeyDef& key, const ScaleDef& scale)
{
    if (!request.autoNaming)
        return rowText(key.firstName(), scale.name);
    return rowText(spelledScaleRoot(request.keys, key, scale.steps.data(), scale.stepCount, true),
                   scale.name);
}

std::string chordRowName(const SearchRequest& request, const KeyDef& key, const ChordDef& chord)
{
    if (!request.autoNaming)
        return chordRowText(key, chord);
    return rowText(spelledChordRoot(request.keys, key, chord.steps.data(), chord.stepCount, true),
                   chord.name);
}
