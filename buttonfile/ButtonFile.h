#pragma once

#include "buttonfile/LoadResult.h"
#include "buttons/ButtonPage.h"

#include <string>
#include <string_view>

namespace buttonfile {

// A button file holds one page's record, one value to a line, every line ending in CR LF, in the
// order of the record's field table (beside each record in buttons/): texts verbatim
// (they hold no line end), flags "1" or "0", the background "1" for White and "2" for Black, a
// period unit as its position in the list ("-1" for no item, "0" to "4"), and the picture as
// its code, the choice's place in the page's image catalogue counted from 1. The subscription
// and shopping-cart files start with a header line, ".subscription" and ".cart"; the single-item
// file has none: its first line is the e-mail address. So the single-item file has 14 lines, the
// subscription file 21 and the cart file 14, and one more when the page has a currency: its ISO
// code on the line after them (15, 22, 15). Without a currency the file is what it always was;
// with one, a program that reads only the first lines still reads the rest of the button, and a
// file without that line loads with no currency.

// The file's bytes for the page's record.
template<class Page> std::string savePage(const Page& page);

// Reads a file's bytes onto the page whose record is `current`. A file whose first line is
// another page's header is refused as that page's file (SubscriptionFile, CartFile); on the
// subscription and cart pages a file without their header is refused as a single-item file. An
// accepted file's missing lines read as empty: texts empty, flags false, background Black, unit
// the blank item; an image line that is no code of the page keeps the current choice.
template<class Page> LoadResult<Page> loadPage(std::string_view bytes, const Page& current);

// The file of any page.
std::string saveButtonFile(const buttons::ButtonPage& page);

// The records of the three pages that a file is read onto: the window's pages as they stand, or
// the pages at start-up.
struct CurrentPages
{
    buttons::SingleItemPage singleItem;
    buttons::SubscriptionPage subscription;
    buttons::CartPage cart;
};

// The record of the page a file is for, read onto that page's current record. The single-item
// page takes every file but those that name another page in their first line, so every file is
// for some page.
buttons::ButtonPage loadButtonFile(std::string_view bytes, const CurrentPages& current = {});

// Why the bytes cannot be a file that Save wrote, for a command to warn of a file picked by
// mistake (a table, a picture): empty, a NUL byte, another number of lines than the layout of the
// page it is for, or a line that Save never writes there (a flag other than "1" or "0", a unit
// other than "-1" to "4", ...). The empty text when they can be, whatever the line ends. Load reads
// such bytes all the same.
std::string whyNotAButtonFile(std::string_view bytes);

} // namespace buttonfile
