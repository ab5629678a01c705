#pragma once

#include "buttons/CartPage.h"
#include "buttons/SingleItemPage.h"
#include "buttons/SubscriptionPage.h"

#include <QLatin1String>
#include <QString>

#include <string_view>
#include <type_traits>

// Every key quorvin keeps in its settings file, and nothing else is stored:
//
//   SingleItem/NAME, Subscription/NAME, Cart/NAME   each page's remembered fields (those its field
//                                                   table marks Remembered), by the field's name
//   LastTyped/NAME                                  a remembered text as the last page to keep it
//                                                   had it, offered on a page that kept none
//                                                   (not a field kept for its own page alone)
//   Folders/Save, Folders/Load                      the folders last saved into and loaded from
//   ButtonTable/folder, ButtonTable/tableFolder     the table window's output folder and the
//                                                   folder of the table last chosen
//   Payments/reports, Payments/buttons              the payment check's reports (";" between
//                                                   them) and its buttons' folder or table
namespace generator_ui::settings_keys {

// The group of a page's remembered fields.
template<class Page> constexpr QLatin1String pageGroup()
{
    if constexpr (std::is_same_v<Page, buttons::SingleItemPage>)
        return QLatin1String("SingleItem");
    else if constexpr (std::is_same_v<Page, buttons::SubscriptionPage>)
        return QLatin1String("Subscription");
    else {
        static_assert(std::is_same_v<Page, buttons::CartPage>);
        return QLatin1String("Cart");
    }
}
inline constexpr QLatin1String LastTyped{"LastTyped"};

// A field's key in a group: "SingleItem/Email".
inline QString fieldKey(QLatin1String group, std::string_view field)
{
    return QString(group) + QLatin1Char('/')
        + QString::fromLatin1(field.data(), qsizetype(field.size()));
}

inline constexpr QLatin1String SaveFolder{"Folders/Save"};
inline constexpr QLatin1String LoadFolder{"Folders/Load"};

inline constexpr QLatin1String TableOutputFolder{"ButtonTable/folder"};
inline constexpr QLatin1String TableFolder{"ButtonTable/tableFolder"};

inline constexpr QLatin1String PaymentReports{"Payments/reports"};
inline constexpr QLatin1String PaymentButtons{"Payments/buttons"};

} // namespace generator_ui::settings_keys
