#pragma once

// The text a style sheet puts on the page: the strings of its "content:" declarations, which
// browsers show before or after an element ("p::after { content: 'Call 555-123-4567' }").

#include <cstddef>
#include <functional>
#include <string_view>

namespace adpage::check {

// Calls `text` with the strings of each "content:" declaration of `css`, joined, their escapes
// decoded (in UTF-8), and the offset in `css` of the first of them. Comments are skipped.
void forEachContentText(std::string_view css,
    const std::function<void(std::string_view text, std::size_t offset)>& text);

} // namespace adpage::check
