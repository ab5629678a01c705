/*
 * Finds the addresses in srcset attributes and CSS, and takes an address apart into scheme and
 * host as leniently as a browser does. The two forEach scans pass each address to a callback as
 * they meet it. Addresses go through cleanAddress() before schemeOf() and hostOf(), which neither
 * trim blanks nor drop line breaks. Hosts come out in lower case without trailing dots, the form
 * isOnSite() compares byte by byte. Nothing is kept between calls.
 */
#include "pagecheck/PageAddresses.h"

#include "html/HtmlTokenizer.h"
#include "text/Ascii.h"

namespace adpage::check {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isTabOrLineBreak(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

// The cast matters: as a signed char, a UTF-8 byte is negative and would pass for a control
// character.
bool isControlOrSpace(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isSchemeByte(char c)
{
    return text::isAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool isSlash(char c)
{
    return c == '/' || c == '\\';
}

bool isCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Only for bytes that isHexDigit() accepts; the callers check that first.
int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool isIdentByte(char c)
{
    return text::isAlpha(c) || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || static_cast<unsigned char>(c) >= 0x80;
}

// A CSS escape at `css[at]` (a backslash): its character appended to `out` and the offset behind
// it; `at` when the backslash escapes nothing (a line break, the end).
std::size_t readCssEscape(std::string_view css, std::size_t at, std::string& out)
{
    std::size_t p = at + 1;
    if (p >= css.size() || css[p] == '\n' || css[p] == '\r' || css[p] == '\f')
        return at;
    if (!text::isHexDigit(css[p])) {
        out += css[p];
        return p + 1;
    }
    char32_t value = 0;
    // Up to six hex digits make one character: in "\75rl" the "r" ends the number, 0x75 is "u",
    // and the name reads "url".
    for (std::size_t digits = 0; digits < 6 && p < css.size() && text::isHexDigit(css[p]); ++digits)
        value = value * 16 + static_cast<char32_t>(hexValue(css[p++]));
    // One blank after the digits belongs to the escape, so "\75 rl" reads "url" too.
    if (p < css.size() && isCssSpace(css[p]))
        ++p;
    if (value < 0x80)
        out += static_cast<char>(value == 0 ? '?' : value);
    else
        out += '?'; // not a byte any address check looks for
    return p;
}

// A quoted CSS string starting at `css[at]`: its value in `out` and the offset behind it.
std::size_t readCssString(std::string_view css, std::size_t at, std::string& out)
{
    const char quote = css[at];
    std::size_t p = at + 1;
    out.clear();
    // An unescaped line break ends the string without a closing quote; it is left for the caller,
    // so that a missing quote does not swallow the rest of the sheet.
    while (p < css.size() && css[p] != quote && css[p] != '\n') {
        if (css[p] == '\\') {
            if (p + 1 < css.size() && css[p + 1] == '\n') {
                p += 2; // an escaped line break continues the string
                continue;
            }
            const std::size_t next = readCssEscape(css, p, out);
            // A backslash that escapes nothing is dropped; without the extra step the loop would
            // stay on it for ever.
            p = next == p ? p + 1 : next;
            continue;
        }
        out += css[p++];
    }
    return p < css.size() && css[p] == quote ? p + 1 : p;
}

} // namespace

// The result points into `address` or, where a tab or line break had to come out of the middle,
// into `buffer`, so both must outlive it. "java\nscript:x" becomes "javascript:x", as browsers
// read it.
std::string_view cleanAddress(std::string_view address, std::string& buffer)
{
    std::size_t begin = 0;
    std::size_t end = address.size();
    while (begin < end && isControlOrSpace(address[begin]))
        ++begin;
    while (end > begin && isControlOrSpace(address[end - 1]))
        --end;
    address = address.substr(begin, end - begin);
    bool inner = false;
    for (const char c : address) {
        if (isTabOrLineBreak(c)) {
            inner = true;
            break;
        }
    }
    if (!inner)
        return address;
    buffer.clear();
    for (const char c : address) {
        if (!isTabOrLineBreak(c))
            buffer += c;
    }
    return buffer;
}

std::string schemeOf(std::string_view address)
{
    if (address.empty() || !text::isAlpha(address[0]))
        return {};
    // A byte no scheme may have ends the search before a later colon counts: "img/a:b" has no
    // scheme.
    std::size_t p = 1;
    while (p < address.size() && isSchemeByte(address[p]))
        ++p;
    if (p >= address.size() || address[p] != ':')
        return {};
    std::string scheme(address.substr(0, p));
    for (char& c : scheme)
        c = text::toLower(c);
    return scheme;
}

std::string hostOf(std::string_view address)
{
    const std::string scheme = schemeOf(address);
    std::size_t p;
    if (scheme.empty()) {
        if (address.size() < 2 || !isSlash(address[0]) || !isSlash(address[1]))
            return {};
        p = 2;
    } else if (scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "ws"
        || scheme == "wss") {
        p = scheme.size() + 1;
    } else {
        return {};
    }
    // Browsers take backslashes for slashes here and do not mind how many there are.
    while (p < address.size() && isSlash(address[p]))
        ++p;
    std::size_t end = p;
    while (end < address.size() && !isSlash(address[end]) && address[end] != '?'
        && address[end] != '#')
        ++end;
    std::string_view authority = address.substr(p, end - p);
    const std::size_t at = authority.rfind('@');
    if (at != npos)
        authority.remove_prefix(at + 1);
    // A bracketed IPv6 address has colons of its own and is not cut at them.
    if (!authority.empty() && authority[0] != '[') {
        const std::size_t colon = authority.find(':');
        if (colon != npos)
            authority = authority.substr(0, colon);
    }
    if (authority.size() > 3 * 253)
        return {}; // longer than any host name, even percent-escaped
    std::string host;
    for (std::size_t i = 0; i < authority.size(); ++i) {
        // A host is read with its percent escapes decoded.
        if (authority[i] == '%' && i + 2 < authority.size() && text::isHexDigit(authority[i + 1])
            && text::isHexDigit(authority[i + 2])) {
            host += text::toLower(
                static_cast<char>(hexValue(authority[i + 1]) * 16 + hexValue(authority[i + 2])));
            i += 2;
        } else {
            host += text::toLower(authority[i]);
        }
    }
    // "myshop.com." names the same host as "myshop.com".
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    return host;
}

bool isOnSite(std::string_view host, std::string_view site)
{
    if (site.empty() || host.size() < site.size())
        return false;
    if (host.size() == site.size())
        return host == site;
    // The dot keeps "notmyshop.com" off "myshop.com", while "img.myshop.com" is on it. The host is
    // longer than the site here, so there is a byte in front of the match.
    return host.substr(host.size() - site.size()) == site
        && host[host.size() - site.size() - 1] == '.';
}

std::string siteOf(std::string_view address)
{
    std::string buffer;
    std::string host = hostOf(cleanAddress(address, buffer));
    if (host.starts_with("www."))
        host.erase(0, 4);
    return host;
}

// As the HTML standard parses srcset: candidates separated by commas, each an address (which may
// hold commas of its own) and descriptors.
void forEachSrcsetAddress(std::string_view srcset,
    const std::function<void(std::string_view address, std::size_t offset)>& found)
{
    std::size_t p = 0;
    const std::size_t size = srcset.size();
    for (;;) {
        while (p < size && (isCssSpace(srcset[p]) || srcset[p] == ','))
            ++p;
        if (p >= size)
            return;
        const std::size_t start = p;
        // Only a blank ends the address, so "a,b.jpg 2x, c.jpg" gives "a,b.jpg" and "c.jpg".
        while (p < size && !isCssSpace(srcset[p]))
            ++p;
        std::size_t end = p;
        // Commas at the very end separate candidates: in "a.jpg, b.jpg" the first has no
        // descriptors to skip.
        if (srcset[end - 1] == ',') {
            while (end > start && srcset[end - 1] == ',')
                --end;
        } else {
            // The descriptors, up to a comma outside parentheses.
            int depth = 0;
            while (p < size && (depth > 0 || srcset[p] != ',')) {
                if (srcset[p] == '(')
                    ++depth;
                else if (srcset[p] == ')' && depth > 0)
                    --depth;
                ++p;
            }
        }
        if (end > start)
            found(srcset.substr(start, end - start), start);
    }
}

void forEachStyleAddress(std::string_view css,
    const std::function<void(std::string_view address, std::size_t offset)>& found)
{
    // Both buffers are reused from one token to the next, so an address passed to `found` holds
    // only during the call.
    std::string ident;
    std::string value;
    bool afterImport = false; // the next string or url() is what @import loads
    int imageSetDepth = 0;    // inside image-set(...): its strings are addresses
    const std::size_t size = css.size();
    for (std::size_t p = 0; p < size;) {
        const char c = css[p];
        if (c == '/' && p + 1 < size && css[p + 1] == '*') {
            const std::size_t close = css.find("*/", p + 2);
            p = close == npos ? size : close + 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            const std::size_t start = p;
            p = readCssString(css, p, value);
            if (afterImport || imageSetDepth > 0)
                found(value, start);
            afterImport = false;
            continue;
        }
        if (c == '@' || isIdentByte(c) || c == '\\') {
            const std::size_t start = p;
            ident.clear();
            if (c == '@')
                ++p;
            while (p < size && (isIdentByte(css[p]) || css[p] == '\\')) {
                if (css[p] == '\\') {
                    const std::size_t next = readCssEscape(css, p, ident);
                    if (next == p)
                        break;
                    p = next;
                } else {
                    ident += text::toLower(css[p++]);
                }
            }
            if (p == start) { // a lone backslash
                // Nothing was read, so without this step the loop would not move on.
                ++p;
                continue;
            }
            // Letters that came from escapes are not lowered yet: "\55RL" gives "Url" up to here.
            for (char& letter : ident)
                letter = text::toLower(letter);
            if (c == '@') {
                // Any other at-rule clears it, and so does a ";", a string or a url() further on.
                afterImport = ident == "import";
                continue;
            }
            if (p < size && css[p] == '(') {
                ++p;
                if (ident == "url") {
                    while (p < size && isCssSpace(css[p]))
                        ++p;
                    if (p < size && (css[p] == '"' || css[p] == '\'')) {
                        p = readCssString(css, p, value);
                    } else {
                        value.clear();
                        while (p < size && css[p] != ')' && !isCssSpace(css[p])) {
                            if (css[p] == '\\') {
                                const std::size_t next = readCssEscape(css, p, value);
                                p = next == p ? p + 1 : next;
                            } else {
                                value += css[p++];
                            }
                        }
                    }
                    // The offset is that of the name "url", not of the address; an empty url() is
                    // passed on too.
                    found(value, start);
                    afterImport = false;
                } else if (ident.ends_with("image-set")) {
                    imageSetDepth = 1;
                } else if (imageSetDepth > 0) {
                    ++imageSetDepth;
                }
            }
            continue;
        }
        if (c == '(' && imageSetDepth > 0)
            ++imageSetDepth;
        else if (c == ')' && imageSetDepth > 0)
            --imageSetDepth;
        else if (c == ';')
            afterImport = false;
        ++p;
    }
}

} // namespace adpage::check
