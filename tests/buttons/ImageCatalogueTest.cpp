/*
 * Checks the image catalogues of the three button pages and the addresses made from them. Each
 * catalogue is an ordered list whose position gives the code in a button file, so the first test
 * pins the size, a few positions and the own image at the end. The second follows a chosen control
 * through imageAddress to a preset path or the typed address.
 */
#include "buttons/ImageCatalogue.h"

#include <gtest/gtest.h>

using namespace buttons;

TEST(ImageCatalogue, ButtonFileCodesFollowTheOnScreenOrder)
{
    // The code of a choice is its index plus one; the own image takes each page's last code.
    struct Case
    {
        ImageCatalogue catalogue;
        std::size_t size;
        const char* first;
        const char* sixth;
        const char* own;
    };
    const Case cases[] = {
        {singleItemImages(), 9, "RadioButton1", "RadioButton6", "RadioButton9"},
        {subscriptionImages(), 11, "RadioButton11", "RadioButton18", "RadioButton10"},
        {cartImages(), 6, "RadioButton24", "RadioButton23", "RadioButton23"},
    };
    for (const Case& c : cases) {
        // The size is asserted first, so a catalogue that is too short ends the test before index
        // 5 is read.
        ASSERT_EQ(c.catalogue.size(), c.size);
        EXPECT_EQ(c.catalogue.front().control, c.first);
        EXPECT_EQ(c.catalogue[5].control, c.sixth);
        EXPECT_EQ(c.catalogue.back().control, c.own);
        EXPECT_TRUE(c.catalogue.back().ownImage);
        for (std::size_t i = 0; i + 1 < c.catalogue.size(); ++i)
            EXPECT_FALSE(c.catalogue[i].ownImage) << c.catalogue[i].control;
    }
}

TEST(ImageCatalogue, AddressIsBasePlusPathOrTheOwnUrlAlone)
{
    EXPECT_EQ(imageAddress(singleItemImages(), {"RadioButton5"}, "own", "http://h"),
        "http://h/images/x-click-but9.gif");
    EXPECT_EQ(imageAddress(subscriptionImages(), {"RadioButton16"}, "own", "http://h"),
        "http://h/images/x-click-but24.gif");
    // The own address comes back with its blanks and without the base.
    EXPECT_EQ(imageAddress(cartImages(), {"RadioButton23"}, " my.gif ", "http://h"), " my.gif ");
    // The cart has no such control, so the result is empty, not the own address.
    EXPECT_EQ(imageAddress(cartImages(), {"RadioButton1"}, "own", "http://h"), "");
}
