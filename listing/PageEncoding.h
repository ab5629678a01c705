#pragma once

#include "listing/AdSettings.h"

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
    };
    Kind kind = Kind::Windows1252;
    // The name the template declares, in lower case without blanks around it; empty when it
    // declares none.
    std::string label;

    friend bool operator==(const PageEncoding&, const PageEncoding&) = default;
};

// The template's encoding, in the order a browser looks: a UTF-8 byte-order mark; a charset in a
// <meta> element within the first 1,024 bytes (<meta charset=...> or http-equiv="Content-Type"
// with content="...; charset=..."); otherwise UTF-8 when the bytes are valid UTF-8 and hold a
// byte that is not ASCII; otherwise Windows-1252. A declared UTF-16 is taken as UTF-8, as
// browsers do for a page that is read as ASCII; "x-user-defined" as Windows-1252. The time is
// linear in the template's size, and only a template that declares nothing is read beyond its
// first 1,024 bytes.
PageEncoding pageEncoding(std::string_view templateBytes);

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
