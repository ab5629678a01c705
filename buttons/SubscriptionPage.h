#pragma once

#include "buttons/Background.h"
#include "buttons/ImageChoice.h"
#include "buttons/PageField.h"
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
    // Currency: the ISO code of the currency the button charges in ("EUR"); empty, the service's
    // default, US dollars. The markup names it only when there is one.
    std::string currency;

    static SubscriptionPage startUp() { return {}; }
    static SubscriptionPage cleared()
    {
        SubscriptionPage page;
        page.trial1Unit = page.trial2Unit = page.regularUnit = PeriodUnit::None;
        return page;
    }

    friend bool operator==(const SubscriptionPage&, const SubscriptionPage&) = default;
};

// In the order of the button file: the billing fields come before the addresses and the image.
inline constexpr PageField<SubscriptionPage> SubscriptionFields[] = {
    {"Email", &SubscriptionPage::email, "the quorvin e-mail address the payments go to",
        Column | Remembered},
    {"Name", &SubscriptionPage::name, "the subscription's name"},
    {"Number", &SubscriptionPage::number, "the subscription's reference ID"},
    {"Trial1Amount", &SubscriptionPage::trial1Amount, "what the first trial period costs",
        Column | Amount},
    {"Trial1Length", &SubscriptionPage::trial1Length, "how many units the first trial lasts"},
    {"Trial1Unit", &SubscriptionPage::trial1Unit, "the unit of the first trial period"},
    {"Trial2Amount", &SubscriptionPage::trial2Amount, "what the second trial period costs",
        Column | Amount},
    {"Trial2Length", &SubscriptionPage::trial2Length, "how many units the second trial lasts"},
    {"Trial2Unit", &SubscriptionPage::trial2Unit, "the unit of the second trial period"},
    {"RegularAmount", &SubscriptionPage::regularAmount, "what each billing cycle costs",
        Column | Amount},
    {"RegularLength", &SubscriptionPage::regularLength, "how many units a billing cycle lasts"},
    {"RegularUnit", &SubscriptionPage::regularUnit, "the unit of the billing cycle"},
    {"StopAfter", &SubscriptionPage::stopAfter, "stop after a number of payments"},
    {"PaymentCount", &SubscriptionPage::paymentCount, "the number of payments"},
    {"Background", &SubscriptionPage::background, "the colour of the order page",
        Column | Remembered},
    {"Success", &SubscriptionPage::success, "where the buyer goes after paying",
        Column | Remembered},
    {"Cancelled", &SubscriptionPage::cancelled, "where the buyer goes after cancelling",
        Column | Remembered},
    {"Image", &SubscriptionPage::image, "the button's picture"},
    {"OwnURL", &SubscriptionPage::ownUrl, "the address of your own picture",
        Remembered | OwnRecord},
    {"Encrypt", &SubscriptionPage::encrypt, "scramble the button's code", Column | Remembered},
    {"Currency", &SubscriptionPage::currency,
        "the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty",
        Column | Remembered | Appended},
};
} // namespace buttons

template<> struct fields::FieldTable<buttons::SubscriptionPage>
{
    static constexpr std::span<const buttons::PageField<buttons::SubscriptionPage>> lines
        = buttons::SubscriptionFields;
};
