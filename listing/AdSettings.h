#pragma once

#include "listing/AdField.h"

#include <string>
#include <vector>

namespace adpage {

// The values that one "Build Page" reads from the main window. A default-constructed record is
// the window at start-up: every text empty, both flags off, no picture links, no colour chosen.
// All texts are Unicode, as UTF-8 bytes, exactly as typed; the filler writes them in the page's
// encoding. The template's path (Edit5) is not page text and is not held here: it stays Qt's
// string from the field to the file open.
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
// The seller's own values are kept for the next start; the rest belong to one item.
inline constexpr auto Seller = AdField::Belongs::Seller;
inline constexpr AdField AdFields[] = {
    oneLine("Name", &AdSettings::itemName, Placeholder::Name, "the item's name"),
    multiLine("Description", &AdSettings::description, Placeholder::Description,
        "the item's description"),
    oneLine("Shipping", &AdSettings::shippingInfo, Placeholder::Shipping, "the shipping details",
        Seller),
    oneLine("Condition", &AdSettings::condition, Placeholder::Condition, "the item's condition",
        Seller),
    oneLine("Email", &AdSettings::contactEmail, Placeholder::Email, "your e-mail address", Seller),
    linkList("Picture", &AdSettings::pictureLinks, Placeholder::Picture,
        "the pictures' addresses, for the %picture% places in order"),
    oneLine("Auction", &AdSettings::otherAuctionsUrl, Placeholder::Auction,
        "the address of your other auctions", Seller),
    switchedLine("BackgroundImage", &AdSettings::backgroundImage, &AdSettings::useBackgroundImage,
        Placeholder::Body, "the page's background picture"),
    switchedLine("Image", &AdSettings::imageUrl, &AdSettings::showImage, Placeholder::Image,
        "the address of the image to show", Seller),
    colour("BackgroundColor", &AdSettings::backgroundColor, "the page's background colour", Seller),
    colour("TextColor", &AdSettings::textColor, "the colour of the text", Seller),
    colour("LinkColor", &AdSettings::linkColor, "the colour of links", Seller),
};

} // namespace adpage
