#pragma once

#include "buttonfile/LoadResult.h"
#include "buttons/SubscriptionPage.h"

#include <string>
#include <string_view>

namespace buttonfile {

// The subscription button file: 21 lines, line 1 the header ".subscription". Then e-mail, name,
// number; for trial period 1, trial period 2 and the recurring cycle each the amount, the length
// and the unit position ("-1" for no item, "0" to "4"); the StopAfter flag and the payment
// count; the background ("1" White, "2" Black); success and cancelled addresses; the image code
// ("1" to "11"); the own image address and the Encrypt flag. Every line ends in CR LF.

// The file's bytes for the page's record. Texts are written verbatim; they hold no line end.
std::string saveSubscription(const buttons::SubscriptionPage& page);

// Reads a file's bytes onto the page whose record is `current`. A first line ".cart" refuses the
// file as CartFile, any other first line but ".subscription" as SingleItemFile (the empty file
// too). Unit lines are read leniently (readUnitPosition). Missing lines read as empty: texts
// empty, flags false, background Black, units the blank item; an image line that is no code of
// the page keeps the current choice.
LoadResult<buttons::SubscriptionPage> loadSubscription(
    std::string_view bytes, const buttons::SubscriptionPage& current);

} // namespace buttonfile
