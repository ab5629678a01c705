#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"
#include "buttons/PageField.h"

#include <string>

namespace buttons {

// The values of the "Shopping Cart" page. A default-constructed record is the page at start-up,
// which is also the page after "Clear Form".
struct CartPage
{
    std::string email;     // Edit4: "quorvin Email Address:"
    std::string name;      // Edit15: "Item Name/Service:"
    std::string number;    // Edit16: "Item ID / Number:"
    std::string price;     // Edit17: "Price of Item / Service:"
    std::string success;   // Edit18: "Success URL:"
    std::string cancelled; // Edit19: "Cancelled URL:"
    ImageChoice image{"RadioButton24"};
    std::string ownUrl;       // Edit20
    bool shipping = false;    // CheckBox2
    bool includeNote = false; // CheckBox5
    std::string noteTitle;    // Edit21
    Background background = Background::White;
    bool encrypt = false; // CheckBox6
    // Currency: the ISO code of the currency the button charges in ("EUR"); empty, the service's
    // default, US dollars. The markup names it only when there is one.
    std::string currency;

    static CartPage startUp() { return {}; }
    static CartPage cleared() { return {}; }

    friend bool operator==(const CartPage&, const CartPage&) = default;
};

// In the order of the page and of its button file.
inline constexpr PageField<CartPage> CartFields[] = {
    {"Email", &CartPage::email, "the quorvin e-mail address the payments go to",
        Column | Remembered},
    {"Name", &CartPage::name, "the item's name"},
    {"Number", &CartPage::number, "the item's ID or number"},
    {"Price", &CartPage::price, "the item's price", Column | Amount},
    {"Success", &CartPage::success, "where the buyer goes after paying", Column | Remembered},
    {"Cancelled", &CartPage::cancelled, "where the buyer goes after cancelling",
        Column | Remembered},
    {"Image", &CartPage::image, "the button's picture"},
    {"OwnURL", &CartPage::ownUrl, "the address of your own picture", Remembered | OwnRecord},
    {"Shipping", &CartPage::shipping, "collect the buyer's shipping address"},
    {"IncludeNote", &CartPage::includeNote, "let the buyer add a note"},
    {"NoteTitle", &CartPage::noteTitle, "the title over the buyer's note"},
    {"Background", &CartPage::background, "the colour of the order page", Column | Remembered},
    {"Encrypt", &CartPage::encrypt, "scramble the button's code", Column | Remembered},
    {"Currency", &CartPage::currency,
        "the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty",
        Column | Remembered | Appended},
};
} // namespace buttons

template<> struct fields::FieldTable<buttons::CartPage>
{
    static constexpr std::span<const buttons::PageField<buttons::CartPage>> lines
        = buttons::CartFields;
};
