#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace adpage::check {

// Contact details written in a page's text, which auction sites do not allow in a listing.
struct ContactDetail
{
    enum class Type { Email, Phone, WebAddress };
    Type type = Type::Email;
    std::size_t offset = 0; // in the text
    std::string_view text;  // as written
};

// Finds, in text as a browser shows it (ShownText: references decoded, blanks, digits and dashes
// in their ASCII forms), in the order they stand:
// - e-mail addresses (name@host.tld), also spelled out ("joe [at] shopmail dot com");
// - phone numbers: 7 to 15 digits written with the usual separators ("555-123-4567",
//   "(030) 123 4567", "+44 20 7946 0958"), or after a word such as "phone" or "tel"; not prices
//   ("$1 299 000", "1.250.000 EUR"), dates, year ranges, numbers with thousands separators or
//   bare numbers (item numbers, EANs);
// - web addresses: "http://...", "https://...", "www...." and names of the usual top-level
//   domains ("myshop.com"), except those on `site` (the auction site, when known).
// Reading the text takes time linear in its length.
class ContactScanner
{
public:
    // Without `words`, finds no e-mail or web address; without `phones`, no phone number.
    ContactScanner(
        std::string_view text, std::string_view site, bool words = true, bool phones = true)
        : text_(text)
        , site_(site)
        , wordsDone_(!words)
        , phonesDone_(!phones)
    { }

    // The next contact detail; false when there is none.
    bool next(ContactDetail& detail);

private:
    bool nextWord(ContactDetail& detail);
    bool nextPhone(ContactDetail& detail);

    std::string_view text_;
    std::string_view site_;
    std::size_t wordPos_ = 0;
    std::size_t phonePos_ = 0;
    bool wordPending_ = false;
    bool phonePending_ = false;
    bool wordsDone_ = false;
    bool phonesDone_ = false;
    ContactDetail word_;
    ContactDetail phone_;
};

// What tells two contact details apart: an e-mail or web address in lower case, the digits of a
// phone number.
std::string contactKey(ContactDetail::Type type, std::string_view text);

} // namespace adpage::check
