#include "listing/PageEncoding.h"

#include "html/HtmlTokenizer.h"
#include "text/Ascii.h"
#include "text/ByteSearch.h"
#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace adpage {
namespace {

using Kind = PageEncoding::Kind;

// How far Chromium looks for a <meta> charset once it has met a tag that is not of the head.
constexpr std::size_t PrescanBytes = 1024;

// Names of the encoding standard that do not stand for an ASCII-based encoding of their own.
constexpr auto Utf8Labels = std::to_array<std::string_view>(
    {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8",
        // UTF-16 declared in a page that reads as ASCII: browsers take it as UTF-8.
        "csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "unicodefffe", "utf-16",
        "utf-16be", "utf-16le"});
constexpr auto Windows1252Labels = std::to_array<std::string_view>(
    {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1",
        "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1",
        "us-ascii", "windows-1252", "x-cp1252", "x-user-defined"});
// Names that browsers read a whole page as one U+FFFD for, since their encodings can hide markup.
constexpr auto ReplacementLabels = std::to_array<std::string_view>(
    {"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr", "replacement"});

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The encoding a declared name stands for; nothing for an empty name.
std::optional<PageEncoding> encodingOfLabel(std::string_view declared)
{
    std::string label(trimmed(declared));
    if (label.empty())
        return std::nullopt;
    std::transform(label.begin(), label.end(), label.begin(), text::toLower);
    const auto among = [&](const auto& labels) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    if (among(Utf8Labels))
        return PageEncoding{Kind::Utf8, label};
    if (among(Windows1252Labels))
        return PageEncoding{Kind::Windows1252, label};
    if (among(ReplacementLabels))
        return PageEncoding{Kind::Replacement, label};
    // Any other name: every character beyond ASCII goes in as a reference, which reads right in
    // every encoding that writes ASCII as ASCII, and whatever a browser makes of the name.
    return PageEncoding{Kind::OtherAscii, label};
}

// The charset in the content of <meta http-equiv="Content-Type">, as the HTML standard extracts
// it: "charset", blanks, "=", blanks, then a quoted value or one up to a blank or ";".
std::optional<std::string_view> charsetInContent(std::string_view content)
{
    std::size_t at = 0;
    for (;;) {
        std::size_t found = std::string_view::npos;
        for (std::size_t i = at; i + 7 <= content.size(); ++i) {
            if (text::equalsIgnoringCase(content.substr(i, 7), "charset")) {
                found = i;
                break;
            }
        }
        if (found == std::string_view::npos)
            return std::nullopt;
        std::size_t p = found + 7;
        while (p < content.size() && isAsciiSpace(content[p]))
            ++p;
        if (p >= content.size() || content[p] != '=') {
            at = found + 7;
            continue;
        }
        ++p;
        while (p < content.size() && isAsciiSpace(content[p]))
            ++p;
        if (p >= content.size())
            return std::nullopt;
        const char quote = content[p];
        if (quote == '"' || quote == '\'') {
            const std::size_t close = content.find(quote, p + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            return content.substr(p + 1, close - p - 1);
        }
        std::size_t end = p;
        while (end < content.size() && !isAsciiSpace(content[end]) && content[end] != ';')
            ++end;
        return content.substr(p, end - p);
    }
}

// The encoding a <meta> start tag declares, its attributes read from the tokenizer.
std::optional<PageEncoding> metaEncoding(HtmlTokenizer& tokenizer)
{
    std::optional<std::string_view> charset;
    std::optional<std::string_view> content;
    bool contentType = false;
    HtmlAttribute attribute;
    while (tokenizer.nextAttribute(attribute)) {
        // The first of two attributes of the same name counts, as in a browser.
        if (text::equalsIgnoringCase(attribute.name, "charset") && !charset)
            charset = attribute.value;
        else if (text::equalsIgnoringCase(attribute.name, "content") && !content)
            content = attribute.value;
        else if (text::equalsIgnoringCase(attribute.name, "http-equiv"))
            contentType = contentType || text::equalsIgnoringCase(attribute.value, "content-type");
    }
    std::optional<std::string_view> label = charset;
    if (!label && contentType && content)
        label = charsetInContent(*content);
    if (!label)
        return std::nullopt;
    return encodingOfLabel(*label);
}

// The tags that keep Chromium looking for a <meta> charset past the first 1,024 bytes: those of
// the head, and the start tags of <html> and <head>.
bool staysInHead(const HtmlToken& token)
{
    constexpr auto HeadTags = std::to_array<std::string_view>(
        {"base", "link", "meta", "noscript", "object", "script", "style", "title"});
    const std::string_view name = token.name;
    const auto is = [&](std::string_view tag) { return text::equalsIgnoringCase(name, tag); };
    if (std::any_of(HeadTags.begin(), HeadTags.end(), is))
        return true;
    return token.kind == HtmlToken::Kind::StartTag && (is("html") || is("head"));
}

// The <meta> elements that declare an encoding: the first that Chromium takes, and else the first
// after it stopped looking.
struct Declarations
{
    std::string_view page;
    std::optional<PageEncoding> taken;
    std::optional<PageEncoding> passedOver;
    bool inHead = true;
    bool looking = true;
    bool readToEnd = false; // whether a passed-over <meta> is worth looking for
    bool done = false;
};

// Whether "<meta" stands anywhere in the text, in any case: a quick look before reading on.
bool mentionsMeta(std::string_view html)
{
    const char* const end = html.data() + html.size();
    for (const char* p = text::findByte(html.data(), end, '<'); p != end;
         p = text::findByte(p + 1, end, '<')) {
        if (text::startsWithIgnoringCase(std::string_view(p + 1, std::size_t(end - p - 1)), "meta"))
            return true;
    }
    return false;
}

// Reads `html`, the page or the content of a <noscript> in it, which Chromium's search reads as
// markup.
void findDeclarations(std::string_view html, Declarations& found, int depth = 0)
{
    const auto base = static_cast<std::size_t>(html.data() - found.page.data());
    HtmlTokenizer tokenizer(html);
    HtmlToken token;
    while (!found.done && tokenizer.next(token)) {
        if (found.looking && !found.inHead && base + token.offset >= PrescanBytes) {
            found.looking = false;
            // Most pages have no <meta> further on: only one that has is read on.
            if (!found.readToEnd || !mentionsMeta(found.page.substr(base + token.offset))) {
                found.done = true;
                return;
            }
        }
        if (token.kind == HtmlToken::Kind::RawText && token.name == "noscript" && depth < 4) {
            findDeclarations(token.text, found, depth + 1);
        } else if (token.kind == HtmlToken::Kind::StartTag
            || token.kind == HtmlToken::Kind::EndTag) {
            if (token.kind == HtmlToken::Kind::StartTag
                && text::equalsIgnoringCase(token.name, "meta")) {
                if (std::optional<PageEncoding> encoding = metaEncoding(tokenizer)) {
                    (found.looking ? found.taken : found.passedOver) = std::move(encoding);
                    found.done = true;
                    return;
                }
            }
            found.inHead = found.inHead && staysInHead(token);
        }
    }
}

Declarations declarations(std::string_view pageBytes, bool readToEnd)
{
    Declarations found;
    found.page = pageBytes;
    found.readToEnd = readToEnd;
    findDeclarations(pageBytes, found);
    return found;
}

std::optional<PageEncoding> byteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return PageEncoding{Kind::Utf8, {}};
    if (bytes.starts_with("\xFF\xFE"))
        return PageEncoding{Kind::Utf16LE, "utf-16le"};
    if (bytes.starts_with("\xFE\xFF"))
        return PageEncoding{Kind::Utf16BE, "utf-16be"};
    return std::nullopt;
}

// Decodes the UTF-8 sequence at `p` into `c`: its length, or 0 when no valid sequence starts
// there (a stray continuation byte, an overlong form, a surrogate, a value beyond U+10FFFF, a
// sequence cut short).
std::size_t sequenceAt(const unsigned char* p, const unsigned char* end, char32_t& c)
{
    const unsigned char lead = *p;
    std::size_t length = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        lower = lead == 0xE0 ? 0xA0 : 0x80;
        upper = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        lower = lead == 0xF0 ? 0x90 : 0x80;
        upper = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = p[k];
        if (next < lower || next > upper)
            return 0;
        lower = 0x80;
        upper = 0xBF;
        c = (c << 6) | (next & 0x3F);
    }
    return length;
}

void appendReference(std::string& out, char32_t c)
{
    out += "&#";
    out += std::to_string(static_cast<std::uint32_t>(c));
    out += ';';
}

} // namespace

bool isNonAsciiUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    bool nonAscii = false;
    while (p < end) {
        // Eight ASCII bytes at a time: most of a page is markup.
        std::uint64_t word = 0;
        while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080u) == 0))
            p += 8;
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = sequenceAt(p, end, c);
        if (length == 0)
            return false;
        nonAscii = true;
        p += length;
    }
    return nonAscii;
}

PageEncoding pageEncoding(std::string_view templateBytes)
{
    if (std::optional<PageEncoding> mark = byteOrderMark(templateBytes))
        return *mark;
    Declarations found = declarations(templateBytes, true);
    if (found.taken)
        return *found.taken;
    PageEncoding read{isNonAsciiUtf8(templateBytes) ? Kind::Utf8 : Kind::Windows1252, {}};
    read.references = found.passedOver && found.passedOver->kind != read.kind;
    return read;
}

std::optional<PageEncoding> declaredEncoding(std::string_view pageBytes)
{
    if (std::optional<PageEncoding> mark = byteOrderMark(pageBytes))
        return mark;
    return declarations(pageBytes, false).taken;
}

bool canFill(const PageEncoding& encoding)
{
    return encoding.kind != Kind::Utf16LE && encoding.kind != Kind::Utf16BE
        && encoding.kind != Kind::Replacement;
}

std::string encodingName(const PageEncoding& encoding)
{
    switch (encoding.kind) {
    case Kind::Utf16LE:
        return "UTF-16LE";
    case Kind::Utf16BE:
        return "UTF-16BE";
    case Kind::Utf8:
        return "UTF-8";
    case Kind::Windows1252:
        return encoding.label.empty() ? "windows-1252" : encoding.label;
    case Kind::OtherAscii:
    case Kind::Replacement:
        break;
    }
    return encoding.label;
}

void appendInEncoding(std::string& out, std::string_view utf8, const PageEncoding& encoding)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && *p < 0x80)
            ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end)
            break;
        char32_t c = 0;
        std::size_t length = sequenceAt(p, end, c);
        if (length == 0) {
            c = text::windows1252Char(*p);
            length = 1;
        }
        p += length;
        if (encoding.references) {
            appendReference(out, c);
            continue;
        }
        switch (encoding.kind) {
        case Kind::Utf8:
            text::appendUtf8(out, c);
            break;
        case Kind::Windows1252:
            if (const int byte = text::windows1252Byte(c); byte >= 0)
                out += static_cast<char>(byte);
            else
                appendReference(out, c);
            break;
        case Kind::OtherAscii:
        case Kind::Utf16LE: // not written at all: the filler leaves such a template as it is
        case Kind::Utf16BE:
        case Kind::Replacement:
            appendReference(out, c);
            break;
        }
    }
}

std::string inEncoding(std::string_view utf8, const PageEncoding& encoding)
{
    std::string out;
    out.reserve(utf8.size());
    appendInEncoding(out, utf8, encoding);
    return out;
}

AdSettings inEncoding(const AdSettings& settings, const PageEncoding& encoding)
{
    AdSettings page = settings;
    for (const AdField& field : AdFields) {
        if (const auto text = textOf(field))
            page.*text = inEncoding(settings.*text, encoding);
        if (const auto links = linksOf(field)) {
            for (std::string& link : page.*links)
                link = inEncoding(link, encoding);
        }
    }
    return page;
}

} // namespace adpage
