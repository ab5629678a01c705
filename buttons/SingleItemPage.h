#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"
#include "buttons/PageField.h"

#include <string>

namespace buttons {

// The values of the "Single Item Generator" page. A default-constructed record is the page at
// start-up, which is also the page after Clear.
struct SingleItemPage
{
    std::string email;     // Email: "quorvin Email Address:"
    std::string name;      // Name: "Item Name/Service:"
    std::string number;    // Number: "Item ID / Number:"
    std::string price;     // Price: "Price of Item / Service:"
    std::string success;   // Success: "Success URL:"
    std::string cancelled; // Cancelled: "Cancelled URL:"
    ImageChoice image{"RadioButton1"};
    std::string ownUrl; // OwnURL: the address under the own-image choice
    bool shipping = false;
    bool multiple = false;
    bool includeNote = false;
    std::string noteTitle;
    Background background = Background::White;
    bool encrypt = false;
    // Currency: the ISO code of the currency the button charges in ("EUR"); empty, the service's
    // default, US dollars. The markup names it only when there is one.
    std::string currency;

    static SingleItemPage startUp() { return {}; }
    static SingleItemPage cleared() { return {}; }

    friend bool operator==(const SingleItemPage&, const SingleItemPage&) = default;
};

// In the order of the page and of its button file.
inline constexpr PageField<SingleItemPage> SingleItemFields[] = {
    {"Email", &SingleItemPage::email, "the quorvin e-mail address the payments go to",
        Column | Remembered},
    {"Name", &SingleItemPage::name, "the item's name"},
    {"Number", &SingleItemPage::number, "the item's ID or number"},
    {"Price", &SingleItemPage::price, "the item's price", Column | Amount},
    {"Success", &SingleItemPage::success, "where the buyer goes after paying", Column | Remembered},
    {"Cancelled", &SingleItemPage::cancelled, "where the buyer goes after cancelling",
        Column | Remembered},
    {"Image", &SingleItemPage::image, "the button's picture"},
    {"OwnURL", &SingleItemPage::ownUrl, "the address of your own picture", Remembered | OwnRecord},
    {"Shipping", &SingleItemPage::shipping, "collect the buyer's shipping address"},
    {"Multiple", &SingleItemPage::multiple, "let the buyer buy more than one"},
    {"IncludeNote", &SingleItemPage::includeNote, "let the buyer add a note"},
    {"NoteTitle", &SingleItemPage::noteTitle, "the title over the buyer's note"},
    {"Background", &SingleItemPage::background, "the colour of the order page",
        Column | Remembered},
    {"Encrypt", &SingleItemPage::encrypt, "scramble the button's code", Column | Remembered},
    {"Currency", &SingleItemPage::currency,
        "the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty",
        Column | Remembered | Appended},
};
} // namespace buttons

template<> struct fields::FieldTable<buttons::SingleItemPage>
{
    static constexpr std::span<const buttons::PageField<buttons::SingleItemPage>> lines
        = buttons::SingleItemFields;
};
