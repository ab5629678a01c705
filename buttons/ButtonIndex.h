#pragma once

#include "buttons/ButtonPage.h"

#include <string>
#include <string_view>

namespace buttons {

// The page on which a seller looks at and tries every button of a table: for each button its
// kind, name, number and price (for a subscription its trial and regular terms), the button
// itself and links to its markup and button files. Plain CSS, no script of its own, one column
// that narrows to a phone's width. The page is written piece by piece, so that it never has to
// be held whole: the start, one entry per button, the end. Its bytes are Windows-1252, as the
// buttons' are, and the page says so.
std::string buttonIndexStart();
// `markup` is the button as the window shows it (scrambled when encrypted) and goes in as is;
// the record's texts are shown as text. The files are `fileStem`.html and `fileStem`.cvn.
std::string buttonIndexEntry(
    const ButtonPage& page, std::string_view fileStem, std::string_view markup);
std::string buttonIndexEnd();

} // namespace buttons
