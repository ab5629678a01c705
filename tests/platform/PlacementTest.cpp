#include "platform/Placement.h"

#include <gtest/gtest.h>

TEST(Placement, CentresWithHalvesRoundedTowardZero)
{
    struct Case
    {
        QSize screen;
        QSize outer;
        QPoint topLeft;
    };
    const Case cases[] = {
        {{1024, 768}, {507, 595}, {259, 87}}, // odd width stands half a pixel right of centre
        {{1024, 768}, {1024, 768}, {0, 0}}, {{1920, 1080}, {300, 200}, {810, 440}},
        {{800, 600}, {1001, 701},
            {-100, -50}}, // larger than the screen: -(500 - 400) and -(350 - 300)
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::centredTopLeft(c.screen, c.outer), c.topLeft)
            << c.outer.width() << "x" << c.outer.height();
}
