#pragma once

#include "listing/AdSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace adpage {

// The encoding a page is written in: its template's, found as a browser finds it.
struct PageEncoding
{
    enum class Kind {
        Windows1252, // the templates of old, and every template that says nothing and is not UTF-8
        Utf8,
        OtherAscii, // another encoding that writes ASCII as ASCII (ISO-8859-2, Shift_JIS, ...)
        // Encodings the filler cannot write, so a template in them is left as it is:
        Utf16LE,     // a byte-order mark FF FE
        Utf16BE,     // a byte-order mark FE FF
        Replacement, // a name browsers read the whole page as one U+FFFD for (ISO-2022-KR, ...)
    };
    Kind kind = Kind::Windows1252;
    // The name the template declares, in lower case without blanks around it; empty when it
    // declares none ("utf-16le" and "utf-16be" for a UTF-16 byte-order mark).
    std::string label;
    // A <meta> past the head declares another encoding, which Chromium passes over but another
    // browser may take: every character beyond ASCII goes in as a reference, which reads right
    // either way.
    bool references = false;

    friend bool operator==(const PageEncoding&, const PageEncoding&) = default;
};

// The template's encoding, in the order a browser looks: a byte-order mark; a charset in a <meta>
// element (<meta charset=...> or http-equiv="Content-Type" with content="...; charset=...") that
// Chromium takes (see declaredEncoding); otherwise UTF-8 when the bytes are valid UTF-8 and hold a
// byte that is not ASCII; otherwise Windows-1252, each with `references` set when a later <meta>
// declares another encoding. A declared UTF-16 is taken as UTF-8, as browsers do for a page that
// is read as ASCII; "x-user-defined" as Windows-1252. The time is linear in the template's size.
PageEncoding pageEncoding(std::string_view templateBytes);

// The encoding the page says it is in, by its byte-order mark or a <meta> that Chromium takes:
// one within the first 1,024 bytes, or later while it has met nothing but the tags of the head
// (<title>, <style>, <script>, <link>, <base>, <object>, <meta>, also inside <noscript>), text and
// comments. Nothing when it says none. Only the head is read.
std::optional<PageEncoding> declaredEncoding(std::string_view pageBytes);

// Whether the filler can write a page in the encoding: not UTF-16 nor a "replacement" name.
bool canFill(const PageEncoding& encoding);

// The encoding's name for a person: "UTF-16LE", "iso-2022-kr", "UTF-8", "windows-1252".
std::string encodingName(const PageEncoding& encoding);

// Appends a value (UTF-8) in the page's encoding. A character that the encoding cannot hold is
// written as a numeric character reference ("&#9749;"), which every browser turns back into the
// character; in an OtherAscii page that is every character beyond ASCII. A byte that is not part
// of valid UTF-8 is read as the Windows-1252 character it stands for, so that a Windows-1252 value
// goes into a Windows-1252 page unchanged.
void appendInEncoding(std::string& out, std::string_view utf8, const PageEncoding& encoding);
std::string inEncoding(std::string_view utf8, const PageEncoding& encoding);

// The settings with every text in the page's encoding: what the filler puts into the page.
AdSettings inEncoding(const AdSettings& settings, const PageEncoding& encoding);

// Whether the bytes are valid UTF-8 (overlong forms, surrogates and values beyond U+10FFFF are
// not) and hold at least one byte that is not ASCII.
bool isNonAsciiUtf8(std::string_view bytes);

} // namespace adpage
