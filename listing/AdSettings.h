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

using fields::Column;
using fields::Remembered;

// The values a table column or a command option can give, in the order --help lists them. The
// two check boxes have no column of their own: a background image or an image ticks its box.
// The seller's own values are remembered for the next start; the rest belong to one item. A
// colour goes into the body tag.
inline constexpr AdField AdFields[] = {
    {"Name", OneLine{&AdSettings::itemName}, "the item's name", Column, Placeholder::Name},
    {"Description", MultiLine{&AdSettings::description}, "the item's description", Column,
        Placeholder::Description},
    {"Shipping", OneLine{&AdSettings::shippingInfo}, "the shipping details", Column | Remembered,
        Placeholder::Shipping},
    {"Condition", OneLine{&AdSettings::condition}, "the item's condition", Column | Remembered,
        Placeholder::Condition},
    {"Email", OneLine{&AdSettings::contactEmail}, "your e-mail address", Column | Remembered,
        Placeholder::Email},
    {"Picture", LinkList{&AdSettings::pictureLinks},
        "the pictures' addresses, for the %picture% places in order", Column, Placeholder::Picture},
    {"Auction", OneLine{&AdSettings::otherAuctionsUrl}, "the address of your other auctions",
        Column | Remembered, Placeholder::Auction},
    {"BackgroundImage", SwitchedLine{&AdSettings::backgroundImage, &AdSettings::useBackgroundImage},
        "the page's background picture", Column, Placeholder::Body},
    {"Image", SwitchedLine{&AdSettings::imageUrl, &AdSettings::showImage},
        "the address of the image to show", Column | Remembered, Placeholder::Image},
    {"BackgroundColor", Colour{&AdSettings::backgroundColor}, "the page's background colour",
        Column | Remembered, Placeholder::Body},
    {"TextColor", Colour{&AdSettings::textColor}, "the colour of the text", Column | Remembered,
        Placeholder::Body},
    {"LinkColor", Colour{&AdSettings::linkColor}, "the colour of links", Column | Remembered,
        Placeholder::Body},
};

} // namespace adpage

template<> struct fields::FieldTable<adpage::AdSettings>
{
    static constexpr std::span<const adpage::AdField> lines = adpage::AdFields;
};
