#pragma once

#include "buttonfile/LoadResult.h"
#include "buttons/CartPage.h"

#include <string>
#include <string_view>

namespace buttonfile {

// The shopping-cart button file: 14 lines, line 1 the header ".cart". Then e-mail, name, number,
// price, success and cancelled addresses, the image code ("1" to "6"), the own image address,
// the flags Shipping and IncludeNote ("1" or "0"), the note title, the background ("1" White,
// "2" Black) and the Encrypt flag. Every line ends in CR LF.

// The file's bytes for the page's record. Texts are written verbatim; they hold no line end.
std::string saveCart(const buttons::CartPage& page);

// Reads a file's bytes onto the page whose record is `current`. A first line ".subscription"
// refuses the file as SubscriptionFile, any other first line but ".cart" as SingleItemFile (the
// empty file too). Missing lines read as empty: texts empty, flags false, background Black; an
// image line that is no code of the page keeps the current choice.
LoadResult<buttons::CartPage> loadCart(std::string_view bytes, const buttons::CartPage& current);

} // namespace buttonfile
