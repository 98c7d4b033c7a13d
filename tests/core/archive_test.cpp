/*
 * Pins down the byte format of the archive and the decoding of stored text. What the writer
 * produces is compared with literal bytes and then read back, so an error made alike in writer and
 * reader still shows. Truncated input must put the reader into a lasting failed state. Text
 * decoding is checked against an expectation computed in the test itself.
 */
#include "config/Archive.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

} // namespace

TEST(Archive, TextLengthPrefixesHaveThreeForms)
{
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // The lengths sit on the borders between the forms. Up to 254 one byte is enough; 300 is
    // 0x012C, so 0xFF is followed by 2C 01. 65534 already takes the longest form, where a 16-bit
    // field of 0xFFFF announces a 32-bit length.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        ArchiveWriter writer;
        writer.writeText(text);
        const auto& bytes = writer.bytes();
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        ArchiveReader reader(bytes);
        EXPECT_EQ(reader.readText(), text);
        EXPECT_FALSE(reader.failed());
        // Nothing left over shows that the reader took exactly the prefix and the text.
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(Archive, WordsAreLittleEndian)
{
    ArchiveWriter writer;
    writer.writeU32(0x01020304);
    writer.writeI32(-1);
    EXPECT_EQ(writer.bytes(), bytesOf({4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    ArchiveReader reader(writer.bytes());
    EXPECT_EQ(reader.readU32(), 0x01020304u);
    EXPECT_EQ(reader.readI32(), -1);
}

TEST(Archive, ReadsPastTheEndFailWithoutAllocating)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The lengths claim more than is there: 00 10 is 0x1000, or 4096 characters, with a single one
    // following. The last case ends inside the length field itself.
    const Case cases[] = {
        {"short word", bytesOf({1, 2, 3})},
        {"text longer than the file", bytesOf({5, 'a', 'b'})},
        {"16-bit length past the end", bytesOf({0xFF, 0x00, 0x10, 'a'})},
        {"32-bit length 0xFFFFFFFF", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})},
        {"missing length bytes", bytesOf({0xFF, 0x01})},
    };
    for (const Case& c : cases) {
        ArchiveReader reader(c.bytes);
        if (c.bytes.size() == 3)
            reader.readU32();
        else
            EXPECT_EQ(reader.readText(), "") << c.what;
        EXPECT_TRUE(reader.failed()) << c.what;
        // Once failed, every further read fails too.
        EXPECT_EQ(reader.readU32(), 0u) << c.what;
    }
}

TEST(Archive, StoredTextIsUtf8WhenValidElseLatin1)
{
    const std::vector<std::uint8_t> utf8 = bytesOf({'C', 0xC3, 0xA9});  // "Cé" in UTF-8
    const std::vector<std::uint8_t> latin1 = bytesOf({'C', 0xE9});      // "Cé" in Latin-1
    EXPECT_EQ(decodeStoredText(utf8), "C\xC3\xA9");
    EXPECT_EQ(decodeStoredText(latin1), "C\xC3\xA9");
    // A lead byte with nothing after it is not UTF-8, so it is read as the Latin-1 character
    // U+00C3, which takes the two bytes C3 83.
    EXPECT_EQ(decodeStoredText(bytesOf({0xC3})), "\xC3\x83");
}

// Every form of UTF-8 is kept byte for byte; anything that is not UTF-8 (a
// stray or overlong sequence, a surrogate, a code past U+10FFFF) is read as
// Latin-1, one character per byte.
TEST(Archive, StoredTextOfEveryLengthIsUtf8OnlyWhenValid)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"two bytes", bytesOf({0xC3, 0xA9}), true},
        {"three bytes", bytesOf({0xE2, 0x82, 0xAC}), true},
        {"four bytes", bytesOf({0xF0, 0x9D, 0x84, 0x9E}), true},
        {"the last code", bytesOf({0xF4, 0x8F, 0xBF, 0xBF}), true},
        {"a lone continuation", bytesOf({'A', 0x80}), false},
        {"a five-byte lead", bytesOf({0xF8, 0x88, 0x80, 0x80, 0x80}), false},
        {"a bad continuation", bytesOf({0xE2, 0x28, 0xA1}), false},
        {"cut short", bytesOf({'A', 0xE2, 0x82}), false},
        {"overlong two bytes", bytesOf({0xC0, 0xAF}), false},
        {"overlong three bytes", bytesOf({0xE0, 0x80, 0xAF}), false},
        {"overlong four bytes", bytesOf({0xF0, 0x80, 0x80, 0xAF}), false},
        {"a surrogate", bytesOf({0xED, 0xA0, 0x80}), false},
        {"past U+10FFFF", bytesOf({0xF4, 0x90, 0x80, 0x80}), false},
    };
    for (const Case& c : cases) {
        std::string expected;
        for (std::uint8_t b : c.bytes) {
            // The choice between the encodings holds for the whole text, not for each byte: in E2
            // 28 A1 the 28 stays as it is, while E2 and A1 become two bytes each.
            if (c.utf8 || b < 0x80) {
                expected.push_back(static_cast<char>(b));
            } else { // U+0080..U+00FF in UTF-8
                // The top two bits go into the first byte and the low six into the second: 0xE9
                // gives C3 A9.
                expected.push_back(static_cast<char>(0xC0 | (b >> 6)));
                expected.push_back(static_cast<char>(0x80 | (b & 0x3F)));
            }
        }
        EXPECT_EQ(decodeStoredText(c.bytes), expected) << c.what;
    }
}
