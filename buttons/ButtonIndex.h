#pragma once

#include <string>
#include <string_view>

namespace buttons {

// The page on which a seller looks at and tries every button of a table: each button under its
// item's name, with a link to its own markup file. The page is written piece by piece, so that
// it never has to be held whole: the start, one entry per button, the end. Its bytes are
// Windows-1252, as the buttons' are, and the page says so.
std::string buttonIndexStart();
// `markup` is the button as the window shows it (scrambled when encrypted) and goes in as is;
// the name is shown as text.
std::string buttonIndexEntry(
    std::string_view name, std::string_view fileStem, std::string_view markup);
std::string buttonIndexEnd();

// The text with "&", "<", ">" and the double quote written as HTML entities.
std::string htmlText(std::string_view text);

} // namespace buttons
