/*
 * Checks the conversion between Unicode text and Windows-1252 bytes in both directions, and the
 * one-way loss for characters outside the code page.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

using platform::fromWindows1252;
using platform::toWindows1252;

TEST(Text, EveryByteRoundTripsThroughUnicode)
{
    std::string all;
    // Includes NUL and the five bytes Windows-1252 leaves undefined, such as 0x81, so these too
    // must decode to characters that encode back to the same byte.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Text, WindowsCodePageCharactersMapToTheirBytes)
{
    struct Case
    {
        const char16_t* unicode;
        const char* bytes;
    };
    const Case cases[] = {
        {u"abc \"<&>\"", "abc \"<&>\""}, {u"\u00e9", "\xe9"}, // é
        {u"\u20ac", "\x80"},                                  // euro sign
        {u"\u201c\u201d", "\x93\x94"},                        // curly quotes
        {u"\u0160", "\x8a"},                                  // Š
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.unicode);
        EXPECT_EQ(toWindows1252(text), c.bytes);
        EXPECT_EQ(fromWindows1252(c.bytes), text);
    }
}

TEST(Text, CharactersTheCodePageCannotHoldBecomeQuestionMarks)
{
    EXPECT_EQ(toWindows1252(QString::fromUtf16(u"a\u4e00b")), "a?b");
    EXPECT_EQ(toWindows1252(QString::fromUtf16(u"\u0101")), "?"); // ā has no byte of its own
    EXPECT_EQ(toWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y"); // one emoji, one "?"
}
