#pragma once

#include "buttonfile/LoadResult.h"
#include "buttons/SingleItemPage.h"

#include <string>
#include <string_view>

namespace buttonfile {

// The single-item button file: 14 lines and no header line. Line 1 is the e-mail address, then
// name, number, price, success and cancelled addresses, the image code ("1" to "9"), the own
// image address, the flags Shipping, Multiple and IncludeNote ("1" or "0"), the note title, the
// background ("1" White, "2" Black) and the Encrypt flag. Every line ends in CR LF.

// The file's bytes for the page's record. Texts are written verbatim; they hold no line end.
std::string saveSingleItem(const buttons::SingleItemPage& page);

// Reads a file's bytes onto the page whose record is `current`. A first line ".subscription" or
// ".cart" refuses the file (SubscriptionFile, CartFile); anything else, the empty file included,
// is accepted. Missing lines read as empty: texts empty, flags false, background Black; an image
// line that is no code of the page keeps the current choice.
LoadResult<buttons::SingleItemPage> loadSingleItem(
    std::string_view bytes, const buttons::SingleItemPage& current);

} // namespace buttonfile
