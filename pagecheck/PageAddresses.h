#pragma once

// How the page check reads the addresses of a page as a browser reads them: in attribute values
// (character references already decoded), in srcset lists and in style sheets.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace adpage::check {

// The address as a browser's URL parser takes it: without the spaces and control characters
// around it and without the tabs and line breaks inside it ("java\tscript:" is "javascript:").
// `address` itself when there is nothing to remove, else the address in `buffer`.
std::string_view cleanAddress(std::string_view address, std::string& buffer);

// The scheme of a cleaned address in lower case ("https", "javascript"), or empty when the
// address has none (a relative address, "//host/...", "#top").
std::string schemeOf(std::string_view address);

// The host of a cleaned address in lower case, without user, port and a trailing dot: of an
// address of a scheme with hosts ("https:", "http:", "ftp:", slashes and backslashes alike) or
// one that starts with two slashes; empty for any other.
std::string hostOf(std::string_view address);

// Whether `host` is `site` or one of its subdomains ("www.site", "pages.site").
bool isOnSite(std::string_view host, std::string_view site);

// The site of an address, the host without a leading "www."; empty when it has no host.
std::string siteOf(std::string_view address);

// Gives each address of a srcset list ("a.jpg 1x, b.jpg 2x") with its offset in the list.
void forEachSrcsetAddress(std::string_view srcset,
    const std::function<void(std::string_view address, std::size_t offset)>& found);

// Gives each address a style sheet (or a style attribute) makes the browser fetch: url(...),
// @import "..." and the strings of image-set(...), with CSS escapes decoded and comments skipped,
// and the offset in `css` of the place it was found.
void forEachStyleAddress(std::string_view css,
    const std::function<void(std::string_view address, std::size_t offset)>& found);

} // namespace adpage::check
