#pragma once

#include "adpage/AdField.h"

#include <string>
#include <vector>

namespace adpage {

// The values that one "Build Page" reads from the main window. A default-constructed record is
// the window at start-up: every text empty, both flags off, no picture links, no colour chosen.
// All texts are 8-bit Windows-1252 bytes, exactly as typed. The template's path (Edit5) is not
// page text and is not held here: it stays Qt's string from the field to the file open.
struct AdSettings
{
    std::string itemName;                  // Edit1, "%name%"
    std::string description;               // Memo2, "%description%" (CR LF line breaks)
    std::string shippingInfo;              // Edit2, "%shipping%"
    std::string condition;                 // Edit3, "%condition%"
    std::string contactEmail;              // Edit4, "%email%"
    bool useBackgroundImage = false;       // CheckBox1, which form of body tag
    std::string backgroundImage;           // Edit6, body tag
    std::vector<std::string> pictureLinks; // items of ComboBox1, "%picture%" in list order
    std::string otherAuctionsUrl;          // Edit8, "%auction%"
    bool showImage = false;                // CheckBox2, "%image%" gets the image tag or nothing
    std::string imageUrl;                  // Edit9, image tag
    // Colour texts: empty until a swatch is first used, then "#RRGGBB" from ColorToHtml.
    std::string backgroundColor; // Shape1
    std::string textColor;       // Shape2
    std::string linkColor;       // Shape3

    friend bool operator==(const AdSettings&, const AdSettings&) = default;
};

// The values a table column or a command option can give, in the order --help lists them. The
// two check boxes have no column of their own: a background image or an image ticks its box.
inline constexpr AdField AdFields[] = {
    {.name = "Name",
        .kind = AdField::Kind::Line,
        .text = &AdSettings::itemName,
        .fills = Placeholder::Name,
        .help = "the item's name"},
    {.name = "Description",
        .kind = AdField::Kind::Lines,
        .text = &AdSettings::description,
        .fills = Placeholder::Description,
        .help = "the item's description"},
    {.name = "Shipping",
        .kind = AdField::Kind::Line,
        .text = &AdSettings::shippingInfo,
        .fills = Placeholder::Shipping,
        .help = "the shipping details"},
    {.name = "Condition",
        .kind = AdField::Kind::Line,
        .text = &AdSettings::condition,
        .fills = Placeholder::Condition,
        .help = "the item's condition"},
    {.name = "Email",
        .kind = AdField::Kind::Line,
        .text = &AdSettings::contactEmail,
        .fills = Placeholder::Email,
        .help = "your e-mail address"},
    {.name = "Picture",
        .kind = AdField::Kind::Links,
        .links = &AdSettings::pictureLinks,
        .fills = Placeholder::Picture,
        .help = "the pictures' addresses, for the %picture% places in order"},
    {.name = "Auction",
        .kind = AdField::Kind::Line,
        .text = &AdSettings::otherAuctionsUrl,
        .fills = Placeholder::Auction,
        .help = "the address of your other auctions"},
    {.name = "BackgroundImage",
        .kind = AdField::Kind::SwitchedLine,
        .text = &AdSettings::backgroundImage,
        .switch_ = &AdSettings::useBackgroundImage,
        .fills = Placeholder::Body,
        .help = "the page's background picture"},
    {.name = "Image",
        .kind = AdField::Kind::SwitchedLine,
        .text = &AdSettings::imageUrl,
        .switch_ = &AdSettings::showImage,
        .fills = Placeholder::Image,
        .help = "the address of the image to show"},
    {.name = "BackgroundColor",
        .kind = AdField::Kind::Colour,
        .text = &AdSettings::backgroundColor,
        .fills = Placeholder::Body,
        .help = "the page's background colour"},
    {.name = "TextColor",
        .kind = AdField::Kind::Colour,
        .text = &AdSettings::textColor,
        .fills = Placeholder::Body,
        .help = "the colour of the text"},
    {.name = "LinkColor",
        .kind = AdField::Kind::Colour,
        .text = &AdSettings::linkColor,
        .fills = Placeholder::Body,
        .help = "the colour of links"},
};

} // namespace adpage
