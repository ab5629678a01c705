// Rows of a page table into the settings that Build Page reads from the window.

#include "listing/AdTable.h"
#include "table/CellValues.h"

#include "tests/support/ReadRows.h"
#include "text/FileNames.h"

#include <gtest/gtest.h>

namespace {

using table::RowError;

using Read = Rows<adpage::AdTable>;

Read readTable(const std::string& bytes)
{
    return readRows<adpage::AdTable>(bytes);
}

// The header may write "Background Image" with a blank. The separator here is a semicolon, and a
// comma in the next test; inside quotes a semicolon or a line break belongs to the cell.
TEST(AdTable, ReadsEveryColumn)
{
    const Read read = readTable(
        "Name;Description;Shipping;Condition;Email;Picture;Auction;Background Image;Image;"
        "BackgroundColor;TextColor;LinkColor\n"
        "Lamp;\"Brass.\nWorks; <b>well</b>\";Free;Used;a@b.c;\"http://p/1.jpg | http://p/2.jpg\n"
        "http://p/3.jpg\";http://auctions;http://bg.png;http://img.png;#a0b1c2;#000000;#FFfFfF\n"
        "Plain;;;;;;;;;;;\n");
    // The message is evaluated only when the check fails, so errors[0] is not touched while the
    // list is empty.
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].why;
    ASSERT_EQ(read.records.size(), 2u);

    adpage::AdSettings full;
    full.itemName = "Lamp";
    full.description = "Brass.\r\nWorks; <b>well</b>"; // line breaks as the window's box gives
    full.shippingInfo = "Free";
    full.condition = "Used";
    full.contactEmail = "a@b.c";
    // Both " | " and a line break part the addresses in one Picture cell.
    full.pictureLinks = {"http://p/1.jpg", "http://p/2.jpg", "http://p/3.jpg"};
    full.otherAuctionsUrl = "http://auctions";
    // No column sets this flag or showImage: a filled address cell turns them on.
    full.useBackgroundImage = true;
    full.backgroundImage = "http://bg.png";
    full.showImage = true;
    full.imageUrl = "http://img.png";
    full.backgroundColor = "#A0B1C2";
    full.textColor = "#000000";
    full.linkColor = "#FFFFFF";
    EXPECT_EQ(read.records[0], full);

    // Empty cells leave the default values, so only the name differs from fresh settings.
    adpage::AdSettings plain;
    plain.itemName = "Plain";
    EXPECT_EQ(read.records[1], plain);
}

const std::string PageColumns
    = "The columns are Name, Description, Shipping, Condition, Email, Picture, Auction, "
      "BackgroundImage, Image, BackgroundColor, TextColor, LinkColor.";

TEST(AdTable, NamesEveryFault)
{
    const Read read = readTable("Name,TextColor,Shipping,Colour\n"
                                "Fine,#123456,,\n"
                                "Bad,red,\"a\nb\",\n"
                                "Worse,#12345G,,\n");
    const std::vector<RowError> expected{
        {1, "Colour", "no such column: " + PageColumns},
        {3, "TextColor", "\"red\" is no colour: write #RRGGBB in hexadecimal digits"},
        {3, "Shipping", "a line break in a one-line field"},
        {5, "TextColor", "\"#12345G\" is no colour: write #RRGGBB in hexadecimal digits"},
    };
    EXPECT_EQ(read.errors, expected);
}

// The number is padded to the width of the count, but to three digits at least: 7 of 1000 gives
// "0007", 12 of 12 gives "012". Runs of separators become one hyphen, with none at either end, and
// a name with nothing left becomes "item". Thirty x and twelve two-byte letters are cut to thirty
// and ten, forty characters in all.
TEST(FileStem, NumbersSortAndNamesAreSafe)
{
    struct
    {
        std::size_t number, count;
        std::string name, stem;
    } cases[] = {
        {1, 40, "Desk lamp", "001-Desk-lamp"},
        {7, 1000, "  ../../etc/passwd ", "0007-etc-passwd"},
        {12, 12, "Caf\u00E9 & Bar!", "012-Caf\u00E9-Bar"},
        {4, 5, "Gro\u00DFe Salatsch\u00FCssel", "004-Gro\u00DFe-Salatsch\u00FCssel"},
        {4, 5, "\u0427\u0430\u0439\u043D\u0438\u043A \u6E6F\u5451\u307F",
            "004-\u0427\u0430\u0439\u043D\u0438\u043A-\u6E6F\u5451\u307F"},
        {4, 5, "\u0928\u092E\u0938\u094D\u0924\u0947 2\u00BD kg",
            "004-\u0928\u092E\u0938\u094D\u0924\u0947-2\u00BD-kg"},
        // Punctuation that only separates words, and what a reader cannot see, go as blanks do.
        {4, 5, "Mug \u2014 \u201Csage\u201D\u00A0green\u200B\u202Eevil\u00BB",
            "004-Mug-sage-green-evil"},
        {4, 5, "tab\there\x01\x7F$(rm -rf)`x`;|&<>*?'\"\\:", "004-tab-here-rm-rf-x"},
        {3, 5, "", "003-item"},
        {3, 5, "\xE9\xE9", "003-item"}, // not UTF-8
        {3, 5, "\xC3\xA9\xC3", "003-\u00E9"},
        {100000, 100000, std::string(60, 'x'), "100000-" + std::string(40, 'x')},
        // Forty characters, not bytes, and never half of one.
        {1, 1,
            std::string(30, 'x')
                + "\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC",
            "001-" + std::string(30, 'x')
                + "\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::fileStem(c.number, c.count, c.name), c.stem) << c.name;
}

} // namespace
