#include "listing/ColorToHtml.h"

#include <gtest/gtest.h>

using adpage::ColorToHtml;

TEST(ColorToHtml, RedGreenBlueFromTheLowBytesInUpperCase)
{
    struct Case
    {
        std::uint32_t color;
        const char* text;
    };
    const Case cases[] = {
        {0x000000FF, "#FF0000"}, // pure red lives in the low byte
        {0x0000FF00, "#00FF00"}, {0x00FF0000, "#0000FF"}, {0x00FFFFFF, "#FFFFFF"},
        {0x00000000, "#000000"}, {0x00563412, "#123456"}, // red 18, green 52, blue 86
        {0xFF563412, "#123456"},                          // the top byte makes no difference
        {0x7F000000, "#000000"}, {0x00EFCDAB, "#ABCDEF"}, // digits above 9 are upper case
        {0x00010A0F, "#0F0A01"},                          // leading zeros kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorToHtml(c.color), c.text) << std::hex << c.color;
}
