/*
 * Scans the embedded table from the front; the first entry with matching type, id and non-null
 * data wins.
 */
#include "config/EmbeddedResources.h"

extern const EmbeddedResource embeddedResources[];
extern const std::size_t embeddedResourceCount;

std::span<const unsigned char> findEmbeddedResource(EmbeddedType type, std::uint16_t id)
{
    for (std::size_t i = 0; i < embeddedResourceCount; ++i) {
        const EmbeddedResource& r = embeddedResources[i];
        if (r.type == type && r.id == id && r.data)
            return {r.data, r.size};
    }
    return {};
}
