/*
 * Builds each record from constants and returns it by value, so a test can alter its copy without
 * touching another's. When B follows A through the same controls or file, a field that was not
 * carried over still shows A's value. That works only while both functions set the field: one
 * added to a page type but not here would keep its default in A and B alike.
 */
#pragma once

// Two filled-in records per page, A and B, that differ from each other in every field, A also from
// the start-up record, with characters that must survive the trip through the controls and
// the files unchanged: quotes, angle brackets, blanks at the ends and 8-bit letters.

#include "buttons/CartPage.h"
#include "buttons/SingleItemPage.h"
#include "buttons/SubscriptionPage.h"

namespace filled {

inline buttons::SingleItemPage singleItemA()
{
    buttons::SingleItemPage page;
    page.email = "sales@example.com";
    // A lone \xE9 before a blank is not valid UTF-8, so reading these bytes as UTF-8 would change
    // them. The blank also ends the escape, which would otherwise take in any hex digit after it.
    page.name = " Caf\xE9 \"Deluxe\" <set> ";
    page.number = "A-17";
    page.price = "19.95 \x80";
    page.success = "http://example.com/thanks";
    page.cancelled = "http://example.com/sorry";
    page.image = {"RadioButton7"};
    page.ownUrl = "http://example.com/own.png";
    page.shipping = true;
    page.multiple = true;
    page.includeNote = true;
    page.noteTitle = "Gift note";
    page.background = buttons::Background::Black;
    page.encrypt = true;
    return page;
}

inline buttons::SingleItemPage singleItemB()
{
    buttons::SingleItemPage page;
    page.email = "b@example.org";
    page.name = "Other item";
    page.number = "B-2";
    page.price = "1";
    page.success = "http://b.example/ok";
    page.cancelled = "http://b.example/no";
    page.image = {"RadioButton9"};
    page.ownUrl = "http://b.example/b.gif";
    page.shipping = false;
    page.multiple = false;
    page.includeNote = false;
    // Set although the note is off, so that a title lost along with its switch shows up as a
    // difference.
    page.noteTitle = "Title B";
    page.background = buttons::Background::White;
    page.encrypt = false;
    return page;
}

inline buttons::SubscriptionPage subscriptionA()
{
    buttons::SubscriptionPage page;
    page.email = "club@example.com";
    page.name = " Monthly \"Box\" <club> ";
    page.number = "SUB-9";
    page.success = "http://example.com/welcome";
    page.cancelled = "http://example.com/bye";
    page.image = {"RadioButton21"};
    page.ownUrl = "http://example.com/sub.png";
    // Amounts, lengths and units differ among the three periods (0.00/7/Days, 4.99/2/Weeks,
    // 9.99/1/Years), so values swapped between periods are noticed too.
    page.trial1Amount = "0.00";
    page.trial1Length = "7";
    page.trial1Unit = buttons::PeriodUnit::Days;
    page.trial2Amount = "4.99 \x80";
    page.trial2Length = "2";
    page.trial2Unit = buttons::PeriodUnit::Weeks;
    page.regularAmount = "9.99";
    page.regularLength = "1";
    page.regularUnit = buttons::PeriodUnit::Years;
    page.stopAfter = true;
    page.paymentCount = "12";
    page.background = buttons::Background::Black;
    page.encrypt = true;
    return page;
}

inline buttons::SubscriptionPage subscriptionB()
{
    buttons::SubscriptionPage page;
    page.email = "b@example.org";
    page.name = "Weekly";
    page.number = "SUB-B";
    page.success = "http://b.example/ok";
    page.cancelled = "http://b.example/no";
    page.image = {"RadioButton10"};
    page.ownUrl = "http://b.example/b.gif";
    page.trial1Amount = "1";
    page.trial1Length = "3";
    page.trial1Unit = buttons::PeriodUnit::Months;
    page.trial2Amount = "2";
    page.trial2Length = "4";
    // With Days, Weeks and Years in A and Months here, the two records also cover None; the amount
    // and length beside it stay filled.
    page.trial2Unit = buttons::PeriodUnit::None;
    page.regularAmount = "3";
    page.regularLength = "5";
    page.regularUnit = buttons::PeriodUnit::Weeks;
    page.stopAfter = false;
    // Kept at 6 while `stopAfter` is false, against 12 in A, so the count is compared even when
    // its switch is off.
    page.paymentCount = "6";
    page.background = buttons::Background::White;
    page.encrypt = false;
    return page;
}

inline buttons::CartPage cartA()
{
    buttons::CartPage page;
    page.email = "shop@example.com";
    // The hyphen ends the \xE9 escape; a letter from a to f in its place would become part of the
    // number.
    page.name = " T\xE9-shirt \"XL\" <red> ";
    page.number = "TS-3";
    page.price = "12.50 \x80";
    page.success = "http://example.com/paid";
    page.cancelled = "http://example.com/left";
    page.image = {"RadioButton31"};
    page.ownUrl = "http://example.com/cart.png";
    page.shipping = true;
    page.includeNote = true;
    page.noteTitle = "Size note";
    page.background = buttons::Background::Black;
    page.encrypt = true;
    return page;
}

inline buttons::CartPage cartB()
{
    // Addresses, note title and background are the same as in `singleItemB`; name, number, price
    // and image tell the two apart.
    buttons::CartPage page;
    page.email = "b@example.org";
    page.name = "Mug";
    page.number = "M-1";
    page.price = "3";
    page.success = "http://b.example/ok";
    page.cancelled = "http://b.example/no";
    page.image = {"RadioButton23"};
    page.ownUrl = "http://b.example/b.gif";
    page.shipping = false;
    page.includeNote = false;
    page.noteTitle = "Title B";
    page.background = buttons::Background::White;
    page.encrypt = false;
    return page;
}

} // namespace filled
