#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"
#include "buttons/PeriodUnit.h"

#include <string>

namespace buttons {

// The values of the "Subscription Generator" page. A default-constructed record is the page at
// start-up; cleared() differs from it only in the three units (no item instead of the blank one).
struct SubscriptionPage
{
    std::string email;     // Edit1: "quorvin Email Address:"
    std::string name;      // Edit2: "Subscription Name:"
    std::string number;    // Edit3: "Reference ID #:"
    std::string success;   // Edit5: "Success URL:"
    std::string cancelled; // Edit6: "Cancelled URL:"
    ImageChoice image{"RadioButton11"};
    std::string ownUrl;                         // Edit7
    std::string trial1Amount;                   // Edit8
    std::string trial1Length;                   // Edit9
    PeriodUnit trial1Unit = PeriodUnit::Blank;  // ComboBox1
    std::string trial2Amount;                   // Edit10
    std::string trial2Length;                   // Edit11
    PeriodUnit trial2Unit = PeriodUnit::Blank;  // ComboBox2
    std::string regularAmount;                  // Edit12
    std::string regularLength;                  // Edit13
    PeriodUnit regularUnit = PeriodUnit::Blank; // ComboBox3
    bool stopAfter = false;                     // CheckBox1
    std::string paymentCount;                   // Edit14
    Background background = Background::White;
    bool encrypt = false; // CheckBox4

    static SubscriptionPage startUp() { return {}; }
    static SubscriptionPage cleared()
    {
        SubscriptionPage page;
        page.trial1Unit = page.trial2Unit = page.regularUnit = PeriodUnit::None;
        return page;
    }

    friend bool operator==(const SubscriptionPage&, const SubscriptionPage&) = default;
};

} // namespace buttons
