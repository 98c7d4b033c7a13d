#include "music/Spelling.h"

#include "music/ScaleDef.h"

namespace {

char accidental(const std::string& name)
{
    return name.size() > 1 ? name[1] : '\0';
}

bool isSharp(const std::string& name)
{
    return accidental(name) == '#' || accidental(name) == 'x';
}

bool isDouble(const std::string& name)
{
    return accidental(name) == 'x' || (name.size() > 2 && name[2] == 'b');
}

bool acceptable(const std::vector<std::string>& names, bool allowDoubles)
{
    std::size_t count = names.size();
    bool sharps = false;
    bool flats = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = names[i];
        const std::string& neighbour = names[(i + 1) % count];
        if (!name.empty() && !neighbour.empty() && name[0] == neighbour[0])
            return false;
        sharps = sharps || isSharp(name);
        flats = flats || accidental(name) == 'b';
        if (!allowDoubles && isDouble(name))
            return false;
    }
    return !(sharps && flats);
}

} // namespace

ScaleSpelling spellScale(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                         bool autoNaming)
{
    ScaleSpelling result;
    if (stepCount <= 0)
        return result;
    std::vector<const KeyDef*> degrees;
    const KeyDef* key = &root;
    for (int i = 0; i < stepCount; ++i) {
        degrees.push_back(key);
        if (i + 1 < stepCount)
            key = &keys.advanceKey(*key, steps[i] > 0 ? steps[i] : 0);
    }

    std::size_t count = degrees.size();
    std::vector<int> choice(count, 0);
    std::vector<std::string> names(count);
    auto takeChoice = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            const std::vector<std::string>& alternatives = degrees[i]->names;
            names[i] = alternatives.empty() ? std::string() : alternatives[choice[i]].substr(0, 3);
        }
    };
    // Advances the odometer, last degree fastest; false once it has wrapped.
    auto advance = [&] {
        for (std::size_t i = count; i-- > 0;) {
            if (++choice[i] < static_cast<int>(degrees[i]->names.size()))
                return true;
            choice[i] = 0;
        }
        return false;
    };

    bool accepted = false;
    for (int pass = 0; pass < 2 && !accepted; ++pass) {
        std::fill(choice.begin(), choice.end(), 0);
        do {
            takeChoice();
            accepted = !autoNaming || acceptable(names, pass == 1);
        } while (!accepted && advance());
    }

    result.names = names;
    for (const KeyDef* degree : degrees)
        result.pitches.push_back(degree->pitch);
    return result;
}

void respell(ScaleDef& scale, const KeySet& keys, const KeyDef& key, bool autoNaming)
{
    ScaleSpelling spelling = spellScale(keys, key, scale.steps.data(), scale.stepCount, autoNaming);
    for (std::size_t i = 0; i < spelling.names.size() && i < 12; ++i) {
        scale.spelledNames[i] = spelling.names[i];
        scale.degreePitches[i] = spelling.pitches[i];
    }
}
