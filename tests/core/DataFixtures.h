/*
 * Assembles a file image through chained calls that append to one object, until bytes() hands out
 * the result as a string.
 */
#pragma once

#include "config/Archive.h"

#include <string>

// Builds data-file images byte by byte for the loader tests.
class FileImage {
public:
    FileImage& header(std::uint32_t count, const std::string& text = "V1.00.00")
    {
        writer_.writeText(text);
        writer_.writeU32(count);
        writer_.writeU32(1);
        return *this;
    }
    FileImage& word(std::uint32_t value)
    {
        writer_.writeU32(value);
        return *this;
    }
    FileImage& text(const std::string& value)
    {
        writer_.writeText(value);
        return *this;
    }
    FileImage& raw(const std::string& bytes)
    {
        raw_ += bytes;
        return *this;
    }
    std::string bytes() const
    {
        // Raw bytes follow all written fields, whatever the order of the calls: raw("x").word(1)
        // still puts the word first.
        return std::string(writer_.bytes().begin(), writer_.bytes().end()) + raw_;
    }

private:
    ArchiveWriter writer_;
    std::string raw_;
};
