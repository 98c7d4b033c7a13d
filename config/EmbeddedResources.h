#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The kinds of data the program carries inside itself; the names match the
// resource type codes a ResourceFile is given.
enum class EmbeddedType { HTML = 1, GIF = 2, CONFIG = 3, JPEG = 4 };

struct EmbeddedResource {
    EmbeddedType type;
    std::uint16_t id;
    const unsigned char* data;
    std::size_t size;
};

// The bytes of the resource with this type and id; empty when there is none.
std::span<const unsigned char> findEmbeddedResource(EmbeddedType type, std::uint16_t id);
