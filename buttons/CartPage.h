#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"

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

    static CartPage startUp() { return {}; }
    static CartPage cleared() { return {}; }

    friend bool operator==(const CartPage&, const CartPage&) = default;
};

} // namespace buttons
