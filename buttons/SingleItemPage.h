#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"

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

    static SingleItemPage startUp() { return {}; }
    static SingleItemPage cleared() { return {}; }

    friend bool operator==(const SingleItemPage&, const SingleItemPage&) = default;
};

} // namespace buttons
