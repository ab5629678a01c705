#pragma once

#include "listing/PageEncoding.h"

#include <QString>

#include <string>
#include <string_view>

namespace adpage {

// A page's bytes as text, decoded in the page's encoding (a byte-order mark is not text). A
// declared encoding that Qt does not know is read as Windows-1252.
QString pageText(std::string_view bytes, const PageEncoding& encoding);

// Text (a page shown and perhaps edited) as the page's bytes: a character that the encoding
// cannot hold becomes a numeric character reference, as the filler writes one; a UTF-16 page is
// written in UTF-16 with its byte-order mark.
std::string pageBytes(const QString& text, const PageEncoding& encoding);

} // namespace adpage
