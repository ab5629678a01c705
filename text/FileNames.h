#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The name (UTF-8) made fit for a file name, in UTF-8: letters and digits of every script stay
// ("Große Salatschüssel", "Чайник"), and so do other signs that a file system and a shell take
// as they are. Every run of what they cannot take or a reader cannot see (ASCII punctuation,
// blanks, "/", control and invisible characters, bytes that are not UTF-8) and of punctuation
// that only separates words (dashes, quotes) becomes one "-", with none at either end; at most
// 40 characters; "item" when nothing is left.
std::string fileNamePart(std::string_view utf8Name);

// "NNN-<name>": the record's number (from 1), with at least three digits and as many as the
// largest number needs, so that the files sort in table order.
std::string fileStem(std::size_t number, std::size_t count, std::string_view utf8Name);

} // namespace text
